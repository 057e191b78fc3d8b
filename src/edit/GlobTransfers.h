#pragma once

#include <QPoint>

#include "color/HsvColor.h"
#include "edit/TransferStores.h"
#include "edit/DrawingHistory.h"

class CDaubrixDoc;
class StrokeEngine;
struct DrawingState;

// Cut, Copy, Paste and Define Pattern in one drawing, at its history position, with the undo
// and redo of Cut and Paste. What a Cut or Paste needs for its undo is kept in its undo entry,
// globs included: a later Copy or Cut anywhere replaces the clipboard, never what this
// drawing's Undo brings back.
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
    class CutEntry;
    class PasteEntry;

    // What Undo of a Cut or Paste puts back besides the records' saved copies.
    struct SavedForUndo
    {
        SavedSliderState slider;
        int redoTarget = 0; // the history position before the action
    };
    // A Cut: the globs it took out, and where from.
    struct CutRecord
    {
        GlobRunStore run;
        RunRange range = RunRange::EntireDrawing;
        int start = 0;
        int count = 0;
        bool movedUndoBase = false; // the undo base lay at or after the cut run's end
        SavedForUndo saved;
    };
    // A Paste: the globs it laid, and how.
    struct PasteRecord
    {
        GlobRunStore run;
        RunColors colors = RunColors::Preserve;
        HsvColor colorsWindow; // the Colors window's colour as the paste began
        int position = 0;
        int count = 0;
        SavedForUndo saved;
    };

    void RemoveCutGlobs(CutRecord& cut);
    void PutBackCutGlobs(const CutRecord& cut);
    void PasteClipGlobs(PasteRecord& paste);
    void TakeBackPastedGlobs(const PasteRecord& paste);
    int PlaceDrifting(const GlobRunStore& run, int p, QPoint offset, HsvColor colorAtP);
    SavedForUndo SaveForUndo();
    void RestoreForUndo(const SavedForUndo& saved);
    void ShowBoundaryTicks();
    void AddPastedSection(int p, int n);
    HsvColor ColorsWindowColor() const;

    DrawingState& m_s;
    DrawingHistory& m_history;
    StrokeEngine& m_strokes;
};
