#pragma once

class StatusSink;

// What the editor asks of the picture that shows its drawing: which globs are shown (the
// history position), the undo image taken at the undo base, and how the next paint must
// bring the picture up to date. The drawing window's canvas is one; the editor never paints.
class DrawingPicture
{
public:
    virtual ~DrawingPicture() = default;

    // How many globs are shown; the later ones are kept but hidden.
    virtual int HistoryPosition() const = 0;
    virtual void SetHistoryPosition(int position) = 0;
    // The history position moves on to `position`; the globs in between are painted on top.
    virtual void AdvanceTo(int position) = 0;
    // One more glob was added for the next paint to draw.
    virtual void AddPending() = 0;
    // The glob count at the last snapshot of the undo image.
    virtual int UndoBase() const = 0;
    // Globs below the undo base were taken out or put back: the base follows them (the
    // caller rebuilds the undo image).
    virtual void SetUndoBase(int base) = 0;

    // A stroke began: its globs appear as they come, without the wait cursor.
    virtual void StrokeStarted() = 0;
    // Whether the last placement was left out by Skipping (then nothing is copied at the end).
    virtual void SetPlacementSkipped(bool skipped) = 0;
    // The next paint shows the wait cursor while it replays.
    virtual void WaitWhilePainting() = 0;
    // The next paint starts the picture afresh (from the undo image or the paper).
    virtual void RequestRegeneration() = 0;

    virtual void CopyToUndoImage() = 0;
    virtual void RebuildUndoImage(StatusSink* status) = 0;
    virtual void RegenerateFromUndo() = 0;
    // The whole picture is drawn again from the paper (the Regenerate command).
    virtual void Regenerate() = 0;
    // After the history position moved: from the undo image when the position is at or
    // above the undo base, otherwise the whole drawing again.
    virtual void RedrawAtHistoryPosition() = 0;
};
