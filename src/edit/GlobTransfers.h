#pragma once

#include <QPoint>

#include "color/HsvColor.h"
#include "edit/TransferStores.h"
#include "edit/DrawingHistory.h"

class CDaubrixDoc;
class StrokeEngine;
struct DrawingState;

// Cut, Copy, Paste and Define Pattern in one drawing window, at its history position, with
// the undo and redo of Cut and Paste. What the last Cut or Paste needs for its undo is kept
// here, per window, globs included: a later Copy or Cut anywhere replaces the clipboard, never
// what this window's Undo brings back.
class GlobTransfers
{
public:
    GlobTransfers(DrawingState& state, DrawingHistory& history, StrokeEngine& strokes);

    // Cut, Copy and Define Pattern need a glob before the history position.
    bool CanTake() const;
    // Whether the range at the history position holds a glob; an empty one is left alone.
    bool HasRun(RunRange range) const;
    // Each is true when it changed the store or the drawing; false leaves both as they were.
    bool Copy(GlobRunStore& clip, RunRange range);
    bool Cut(GlobRunStore& clip, RunRange range);
    bool Paste(const GlobRunStore& clip, RunColors colors);
    bool DefinePattern(GlobRunStore& pattern, RunRange range);

private:
    void RemoveCutGlobs(int s);
    void PasteClipGlobs();
    int PlaceDrifting(int p, QPoint offset, HsvColor colorAtP);
    void SaveForUndo(int undoState);
    void RestoreForUndo();
    void ShowBoundaryTicks();
    void AddPastedSection(int p, int n);
    HsvColor ColorsWindowColor() const;
    void UndoCutStep();
    void RedoCutStep();
    void UndoPasteStep();
    void RedoPasteStep();

    DrawingState& m_s;
    DrawingHistory& m_history;
    StrokeEngine& m_strokes;
    GlobRunStore m_run; // the globs the last Cut took out or the last Paste laid
    int m_redoTarget = 0;
    SavedSliderState m_saved;

    RunRange m_cutRange = RunRange::EntireDrawing;
    int m_cutStart = 0;
    int m_cutCount = 0;
    bool m_cutMovedUndoBase = false; // the undo base lay at or after the cut run's end

    RunColors m_pasteColors = RunColors::Preserve;
    int m_pastePosition = 0;
    int m_pasteCount = 0;
    HsvColor m_pasteColorsWindow; // the Colors window's colour as the paste began
};
