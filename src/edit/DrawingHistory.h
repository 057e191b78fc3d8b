#pragma once

#include <QPoint>

struct DepthSettings;
struct DrawingState;

// The slider state that Clear (and later Cut and Paste) put aside for their undo.
struct SavedSliderState
{
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    int sectionCount = 0;
    int sectionBase = 0;
};

// Sections, the history position and one level of undo/redo for one drawing window.
class DrawingHistory
{
public:
    explicit DrawingHistory(DrawingState& state) : m_s(state) {}

    void AddSectionBoundary(int n);
    void TruncateHistory();
    void RefreshHistorySlider();
    void FinishPendingClear();

    bool CanUndo() const;
    void Undo();
    // What Undo takes back next: the stroke (or the globs added) since the last press.
    void RecordDrawingUndo();
    // Move Center moved the centre away from `previous`.
    void RecordMoveCenterUndo(QPoint previous);
    // Simulate Depth recoloured the drawing (the old colours are the records' saved copy):
    // whether it covered the whole drawing, and whether its range began at or above the undo
    // base (then the undo image can stay for its undo). Shows the new colours.
    void RecordDepthUndo(bool entireDrawing, bool aboveBase);
    bool CanClear() const;
    void Clear(); // after the user confirmed "Clear the drawing?"

    // The history slider: dragging snaps; releasing moves the history position.
    int SnapWhileDragging(int position);
    // Where a thumb dragged to `position` snaps (the ends of strokes near it); changes nothing.
    int Snapped(int position) const;
    void ReleaseSlider(int position);
    void PreviousSection();
    void NextSection();

private:
    class DrawingEntry;
    class MoveCenterEntry;
    class DepthEntry;
    class ClearEntry;

    void ForgetDrawingUndo();
    void SetSliderToSections(int maximum);
    void AddBoundaryTicks(bool skipLargest);
    void UndoDrawingStep(int& redoTarget);
    void RedoDrawingStep(int redoTarget);
    // After Simulate Depth or its undo: the picture in the colours now recorded.
    void RedrawAfterDepth(bool entireDrawing, bool aboveBase);
    void UndoClearStep(const SavedSliderState& saved, int redoTarget);
    void RedoClearStep();

    DrawingState& m_s;
};
