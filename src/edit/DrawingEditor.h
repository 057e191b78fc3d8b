#pragma once

#include <QPoint>

#include "edit/DrawingHistory.h"
#include "edit/DrawingState.h"
#include "edit/GlobTransfers.h"
#include "edit/StrokeEngine.h"

class CDaubrixDoc;
class DrawingPicture;
struct DepthSettings;
class StatusSink;
struct HsvColor;

// Everything that changes one drawing: strokes, lines and patterns, the history and its
// undo, cut, copy and paste, depth, the colour records and globs added from outside. The
// window turns events into calls on it; the picture it is given shows the result.
class DrawingEditor
{
public:
    DrawingEditor(CDaubrixDoc& doc, const DrawingTools& tools, DrawingPicture& picture);
    DrawingEditor(const DrawingEditor&) = delete;
    DrawingEditor& operator=(const DrawingEditor&) = delete;

    void ResetCenter();
    // Move Center's click: the centre moves there, Undo can take it back, and the click's
    // own release starts no section.
    void MoveCentre(QPoint p);
    // The Colors window's colour becomes the drawing's colour from the history position on.
    void ApplyCurrentColor(const HsvColor& color);
    // The paper under every glob takes this colour; the whole picture is drawn again. Not
    // recorded for undo (the undo image is rebuilt on the new paper).
    void SetBackgroundColor(const HsvColor& color);

    // Simulate Depth over the last section (or the whole drawing) up to the history
    // position; Undo swaps the old colours back. False, with nothing changed, when the
    // range holds no globs or there is no memory for the undo copy.
    bool SimulateDepth(const DepthSettings& settings);

    // Globs from outside the window (an imported picture) are about to be added at the end:
    // the drawing is readied as for a stroke, and Undo takes back what comes.
    void BeginAddingGlobs();
    // They were added: they make one section. Returns the glob count.
    int EndAddingGlobs();
    void ShowGlobsUpTo(int position);
    // The user stopped them part-way: what was added stays, hidden, as the redo tail.
    void HideAddedGlobs();

    // The window put a background picture under the drawing, or took it away.
    void BackgroundPictureChanged(bool attached);

    // Every operation that changes the drawing, its history position or its undo tells these
    // listeners once, when it is over.
    DrawingChanges& Changes() { return m_state.changes; }
    // Who shows the wait cursor and progress (the window, once it exists).
    void SetStatusSink(StatusSink* status) { m_state.status = status; }
    StatusSink* Status() const { return m_state.status; }

    CDaubrixDoc& Doc() { return m_state.doc; }
    const CDaubrixDoc& Doc() const { return m_state.doc; }
    const DrawingTools& Tools() const { return m_state.tools; }
    HistorySlider& Slider() { return m_state.slider; }
    UndoLevel& Undo() { return m_state.undo; }
    const UndoLevel& Undo() const { return m_state.undo; }
    QPoint Centre() const { return m_state.centre; }
    bool ClearPending() const { return m_state.pendingClear; }

    DrawingHistory& History() { return m_history; }
    const DrawingHistory& History() const { return m_history; }
    StrokeEngine& Strokes() { return m_strokes; }
    const StrokeEngine& Strokes() const { return m_strokes; }
    GlobTransfers& Transfers() { return m_transfers; }
    const GlobTransfers& Transfers() const { return m_transfers; }

private:
    DrawingState m_state;
    DrawingHistory m_history;
    StrokeEngine m_strokes;
    GlobTransfers m_transfers;
};
