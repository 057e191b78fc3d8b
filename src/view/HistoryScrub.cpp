#include "view/HistoryScrub.h"

#include "view/DrawingHistory.h"
#include "view/DrawingState.h"

int HistoryScrub::Drag(int position)
{
    m_active = true;
    m_s.slider.SetPosition(m_history.Snapped(position));
    const int snapped = m_s.slider.Position();
    m_s.canvas.PreviewAt(snapped);
    m_s.Invalidate();
    return snapped;
}

void HistoryScrub::Release(int position)
{
    if (!m_active) {
        m_history.ReleaseSlider(position);
        return;
    }
    m_active = false;
    // What a drag and its release have always done to the undo state and the position.
    m_history.ReleaseSlider(m_history.SnapWhileDragging(position));
    m_s.canvas.EndPreview();
    m_s.Invalidate();
}

void HistoryScrub::Cancel()
{
    if (!m_active)
        return;
    m_active = false;
    m_s.slider.SetPosition(m_s.canvas.HistoryPosition());
    m_s.slider.Repaint();
    m_s.canvas.EndPreview();
    m_s.Invalidate();
}
