/*
 * Drag previews the canvas at the snapped thumb position and leaves the history position alone.
 * Release hands the final position to the history and ends the preview, while Cancel puts the
 * thumb back at the canvas's history position. Each of them repaints through the callback.
 */
#include "view/HistoryScrub.h"

#include "edit/DrawingEditor.h"
#include "view/DrawingCanvas.h"

int HistoryScrub::Drag(int position)
{
    m_active = true;
    // The preview uses the position read back from the slider, so the picture matches where the
    // thumb is shown.
    m_editor.Slider().SetPosition(m_editor.History().Snapped(position));
    const int snapped = m_editor.Slider().Position();
    m_canvas.PreviewAt(snapped);
    m_repaint();
    return snapped;
}

void HistoryScrub::Release(int position)
{
    // A release with no drag before it goes straight to the history, without a preview to end.
    if (!m_active) {
        m_editor.History().ReleaseSlider(position);
        return;
    }
    m_active = false;
    // What a drag and its release have always done to the undo state and the position.
    m_editor.History().ReleaseSlider(m_editor.History().SnapWhileDragging(position));
    m_canvas.EndPreview();
    m_repaint();
}

void HistoryScrub::Cancel()
{
    if (!m_active)
        return;
    m_active = false;
    m_editor.Slider().SetPosition(m_canvas.HistoryPosition());
    m_editor.Slider().Repaint();
    m_canvas.EndPreview();
    m_repaint();
}
