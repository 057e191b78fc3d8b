#pragma once

#include <functional>

#include <QPoint>

#include "edit/DrawingEditor.h"
#include "view/DrawingCanvas.h"
#include "view/HistoryScrub.h"

class CDaubrixDoc;
struct DepthSettings;
class StatusSink;
struct HsvColor;

// Everything one drawing window knows about its drawing, without the window: the canvas
// that shows it, the editor that changes it and the drag of the history thumb. The window
// turns events into calls on it and repaints when it says so.
class DrawingSession
{
public:
    DrawingSession(CDaubrixDoc& doc, const DrawingTools& tools);
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;

    // Once, after the drawing is loaded or created: reset centre, show every glob.
    void InitialUpdate();

    DrawingEditor& Editor() { return m_editor; }
    const DrawingEditor& Editor() const { return m_editor; }

    // The editor's operations, as the window and its commands call them.
    void ResetCenter() { m_editor.ResetCenter(); }
    void MoveCentre(QPoint p) { m_editor.MoveCentre(p); }
    void ApplyCurrentColor(const HsvColor& color) { m_editor.ApplyCurrentColor(color); }
    void SetBackgroundColor(const HsvColor& color) { m_editor.SetBackgroundColor(color); }
    bool SimulateDepth(const DepthSettings& settings) { return m_editor.SimulateDepth(settings); }
    void BeginAddingGlobs() { m_editor.BeginAddingGlobs(); }
    int EndAddingGlobs() { return m_editor.EndAddingGlobs(); }
    void ShowGlobsUpTo(int position) { m_editor.ShowGlobsUpTo(position); }
    void HideAddedGlobs() { m_editor.HideAddedGlobs(); }

    void BackgroundPictureChanged(bool attached) { m_editor.BackgroundPictureChanged(attached); }

    // Who repaints the window while the history thumb is dragged (the window, once it exists);
    // the editor's changes are told through Editor().Changes().
    void SetInvalidate(std::function<void()> invalidate) { m_invalidate = std::move(invalidate); }
    void SetStatusSink(StatusSink* status) { m_editor.SetStatusSink(status); }
    StatusSink* Status() const { return m_editor.Status(); }

    CDaubrixDoc& Doc() { return m_editor.Doc(); }
    const CDaubrixDoc& Doc() const { return m_editor.Doc(); }
    const DrawingTools& Tools() const { return m_editor.Tools(); }
    DrawingCanvas& Canvas() { return m_canvas; }
    const DrawingCanvas& Canvas() const { return m_canvas; }
    HistorySlider& Slider() { return m_editor.Slider(); }
    UndoLevel& Undo() { return m_editor.Undo(); }
    const UndoLevel& Undo() const { return m_editor.Undo(); }
    QPoint Centre() const { return m_editor.Centre(); }
    bool ClearPending() const { return m_editor.ClearPending(); }

    DrawingHistory& History() { return m_editor.History(); }
    const DrawingHistory& History() const { return m_editor.History(); }
    HistoryScrub& Scrub() { return m_scrub; }
    StrokeEngine& Strokes() { return m_editor.Strokes(); }
    const StrokeEngine& Strokes() const { return m_editor.Strokes(); }
    GlobTransfers& Transfers() { return m_editor.Transfers(); }
    const GlobTransfers& Transfers() const { return m_editor.Transfers(); }

private:
    DrawingCanvas m_canvas;
    DrawingEditor m_editor;
    std::function<void()> m_invalidate;
    HistoryScrub m_scrub;
};
