/*
 * Carries out the editor's own operations on the shared DrawingState: the centre, colour records,
 * background, Simulate Depth and globs added from outside. History, undo and slider work is handed
 * to DrawingHistory. Each operation that changes something ends with one Announce, which takes the
 * records' touched-from mark and tells the listeners.
 */
#include "edit/DrawingEditor.h"

#include "color/ColorConversion.h"
#include "edit/DepthSimulation.h"
#include "edit/DrawingModes.h"
#include "edit/StatusSink.h"
#include "edit/Symmetry.h"
#include "edit/UndoLevel.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeTable.h"

// m_history, m_strokes and m_transfers each take references to members declared before them, so
// the declaration order in the header has to stay as it is.
DrawingEditor::DrawingEditor(CDaubrixDoc& doc, const DrawingTools& tools, DrawingPicture& picture)
    : m_state(doc, tools, picture), m_history(m_state), m_strokes(m_state, m_history),
      m_transfers(m_state, m_history, m_strokes)
{
    doc.Records().TakeTouchedFrom(); // the drawing as loaded or made is where the changes start
}

void DrawingEditor::ResetCenter()
{
    m_state.centre = ResetCentre(m_state.doc.Records().DrawingWidth(), m_state.doc.Records().DrawingHeight());
}

void DrawingEditor::MoveCentre(QPoint p)
{
    // Recorded before the move, so the entry keeps the old centre to swap back.
    m_history.RecordMoveCenterUndo(m_state.centre);
    m_state.centre = p;
    m_strokes.SetNoSection();
    m_state.Announce(false); // the centre is not part of the drawing
}

void DrawingEditor::BeginAddingGlobs()
{
    // A Clear only hides its globs; they are deleted here so the new ones do not land after them.
    if (m_state.pendingClear)
        m_history.FinishPendingClear();
    m_state.picture.CopyToUndoImage();
    m_history.RecordDrawingUndo();
    // Hidden globs beyond the history position are dropped, so the added globs go right after what
    // is shown.
    m_history.TruncateHistory();
}

int DrawingEditor::EndAddingGlobs()
{
    const int count = m_state.doc.Records().GlobCount();
    // No new boundary when the count already is one, as when nothing was added.
    m_history.AddSectionBoundary(count);
    m_state.Announce();
    return count;
}

void DrawingEditor::HideAddedGlobs()
{
    // A fresh drawing entry, then Undo at once: UndoDrawingStep keeps the glob count as the redo
    // target and moves the position back to the start of its section.
    m_history.RecordDrawingUndo();
    m_state.picture.SetHistoryPosition(m_state.doc.Records().GlobCount());
    m_history.Undo();
}

void DrawingEditor::SetBackgroundColor(const HsvColor& color)
{
    m_state.doc.SetBackgroundColor(HsvColorToRgb(color));
    DrawingPicture& picture = m_state.picture;
    picture.RebuildUndoImage(m_state.status);
    picture.RedrawAtHistoryPosition();
    m_state.Announce();
}

bool DrawingEditor::SimulateDepth(const DepthSettings& settings)
{
    CDaubrixDoc& doc = m_state.doc;
    GlobStore& records = doc.Records();
    const int position = m_state.picture.HistoryPosition();
    const int start = settings.entireDrawing ? 0 : records.SectionStart(position);
    if (position <= start)
        return false;
    StatusSink quiet;
    StatusSink& status = m_state.status ? *m_state.status : quiet;
    status.SetWaitCursor(true);
    // When the saved copy cannot be made, nothing is recoloured and no undo is recorded.
    const bool saved = records.SnapshotColorChanges();
    if (saved)
        ApplyDepth(records, settings, start, position, m_state.tools.shapes.Current().Color());
    status.SetWaitCursor(false);
    if (!saved)
        return false;
    // aboveBase is true when the range starts at or above the undo base, so it left the globs in
    // the undo image untouched.
    m_history.RecordDepthUndo(settings.entireDrawing, start >= m_state.picture.UndoBase());
    return true;
}

void DrawingEditor::ApplyCurrentColor(const HsvColor& color)
{
    m_state.doc.Records().SetColorChange(m_state.picture.HistoryPosition(), color);
    // While a Clear can be undone the undo image is the picture Undo brings back: the new
    // colour starts after the clear and must not reach it.
    DrawingPicture& picture = m_state.picture;
    // A colour change below the undo base recolours globs that the undo image already holds.
    if (picture.HistoryPosition() < picture.UndoBase() && !m_state.undo.WouldUndo(UndoKind::Clear))
        picture.RebuildUndoImage(m_state.status);
    m_state.Announce();
}

void DrawingEditor::ShowGlobsUpTo(int position)
{
    m_state.picture.AdvanceTo(position);
    m_state.Announce(false);
}

void DrawingEditor::BackgroundPictureChanged(bool attached)
{
    m_state.doc.SetBackgroundImage(attached);
    // The background lies under every glob: the undo image and the picture are drawn again.
    m_state.picture.RebuildUndoImage(m_state.status);
    m_state.picture.RegenerateFromUndo();
    m_state.Announce();
}
