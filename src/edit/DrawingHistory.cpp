/*
 * Keeps the sections of the current records in step with the history slider and the picture's
 * history position, and records one undo entry at a time. The sections are a sorted array of
 * boundaries above a base. Each entry is a nested class that holds a reference back and calls a
 * private step, so Undo and Redo run the same code the operations use. Clear only hides the globs
 * behind pendingClear, and FinishPendingClear deletes them when drawing resumes.
 */
#include "edit/DrawingHistory.h"

#include <algorithm>
#include <memory>

#include "model/CDaubrixDoc.h"
#include "shapes/ShapeTable.h"
#include "edit/DrawingState.h"
#include "edit/PaletteLink.h"
#include "edit/StatusSink.h"
#include "edit/UndoLevel.h"

// Inserts n into the sorted boundaries; a value already there changes nothing. When the array is
// full, the oldest boundary becomes the base and the rest move down one place. Example: {10, 20,
// 30} and n = 25 give at = 2 and {10, 20, 25, 30}.
void DrawingHistory::AddSectionBoundary(int n)
{
    Sections& sec = m_s.doc.Records().CurrentSections();
    if (sec.IsSectionBoundary(n))
        return;
    if (sec.count > Sections::kMaxBoundaries - 1) {
        sec.base = sec.boundaries[0];
        std::copy(sec.boundaries.begin() + 1, sec.boundaries.begin() + sec.count, sec.boundaries.begin());
        sec.count = Sections::kMaxBoundaries - 1;
    }
    int at = 0;
    while (at < sec.count && sec.boundaries[size_t(at)] <= n)
        ++at;
    std::copy_backward(sec.boundaries.begin() + at, sec.boundaries.begin() + sec.count,
                       sec.boundaries.begin() + sec.count + 1);
    sec.boundaries[size_t(at)] = n;
    ++sec.count;

    HistorySlider& slider = m_s.slider;
    // The largest boundary is the slider's maximum, so it gets no tick.
    slider.SetRange(sec.base, sec.boundaries[size_t(sec.count - 1)]);
    slider.ClearTicks();
    AddBoundaryTicks(true);
    slider.SetPosition(n);
    slider.Repaint();
}

void DrawingHistory::AddBoundaryTicks(bool skipLargest)
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    const int last = skipLargest ? sec.count - 1 : sec.count;
    for (int i = 0; i < last; ++i)
        m_s.slider.AddTick(sec.boundaries[size_t(i)]);
}

void DrawingHistory::SetSliderToSections(int maximum)
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    m_s.slider.ClearTicks();
    m_s.slider.SetRange(sec.count > 0 ? sec.boundaries[0] : sec.base, maximum);
    m_s.slider.SetPosition(maximum);
    AddBoundaryTicks(false);
    m_s.slider.Repaint();
}

// Drops the hidden globs beyond the history position, so a new stroke continues from what is
// shown; nothing happens when none are hidden.
void DrawingHistory::TruncateHistory()
{
    DrawingPicture& picture = m_s.picture;
    CDaubrixDoc& doc = m_s.doc;
    const int position = picture.HistoryPosition();
    if (position >= doc.Records().GlobCount())
        return;
    StatusSink quiet;
    StatusSink& status = m_s.status ? *m_s.status : quiet;
    status.SetWaitCursor(true);
    doc.Records().TruncateGlobs(position);
    // The glob at position starts in the Colors window's colour, or in the current shape's colour
    // when there are no palettes.
    const HsvColor color = m_s.tools.palettes ? m_s.tools.palettes->ColorsWindowColor() : m_s.tools.shapes.Current().Color();
    doc.Records().SetColorChange(position, color);
    Sections& sec = doc.Records().CurrentSections();
    // The first boundary above position is cut down to it, and the later ones go. Example: {10,
    // 20, 30} at 25 gives {10, 20, 25}; at 20 the 30 would repeat 20, so count becomes 2 and {10,
    // 20} stay.
    for (int i = 0; i < sec.count; ++i) {
        if (sec.boundaries[size_t(i)] > position) {
            // Boundaries stay distinct: when the position already ends a section, the
            // boundaries after it simply go.
            const bool onBoundary = i > 0 && sec.boundaries[size_t(i - 1)] == position;
            sec.boundaries[size_t(i)] = position;
            sec.count = onBoundary ? i : i + 1;
            break;
        }
    }
    SetSliderToSections(doc.Records().GlobCount());
    status.SetWaitCursor(false);
}

void DrawingHistory::RefreshHistorySlider()
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    HistorySlider& slider = m_s.slider;
    slider.ClearTicks();
    slider.SetRange(sec.base, m_s.doc.Records().GlobCount());
    slider.SetPosition(m_s.picture.HistoryPosition());
    AddBoundaryTicks(false);
    slider.Repaint();
}

void DrawingHistory::FinishPendingClear()
{
    // Here the globs that Clear hid are deleted, and the sections and position start again from
    // zero.
    m_s.pendingClear = false;
    m_s.doc.Records().DeleteContents();
    m_s.doc.Records().CurrentSections().count = 0;
    m_s.doc.Records().CurrentSections().base = 0;
    m_s.picture.SetHistoryPosition(0);
}

class DrawingHistory::DrawingEntry final : public UndoEntry
{
public:
    explicit DrawingEntry(DrawingHistory& history) : m_history(history) {}
    UndoKind Kind() const override { return UndoKind::Drawing; }
    // UndoDrawingStep fills m_redoTarget through its reference, so Redo returns to where Undo
    // began.
    void Undo() override { m_history.UndoDrawingStep(m_redoTarget); }
    void Redo() override { m_history.RedoDrawingStep(m_redoTarget); }

private:
    DrawingHistory& m_history;
    int m_redoTarget = 0; // where Redo takes the history position back to
};

class DrawingHistory::MoveCenterEntry final : public UndoEntry
{
public:
    MoveCenterEntry(DrawingState& state, QPoint previous) : m_s(state), m_other(previous) {}
    UndoKind Kind() const override { return UndoKind::MoveCenter; }
    // Swapping makes one entry toggle: Undo puts the old centre back and keeps the moved one for
    // Redo, and Redo swaps again.
    void Undo() override { std::swap(m_s.centre, m_other); }
    void Redo() override { std::swap(m_s.centre, m_other); }

private:
    DrawingState& m_s;
    QPoint m_other; // the centre a step puts back
};

class DrawingHistory::DepthEntry final : public UndoEntry
{
public:
    DepthEntry(DrawingHistory& history, bool entireDrawing, bool aboveBase)
        : m_history(history), m_entireDrawing(entireDrawing), m_aboveBase(aboveBase)
    {
    }
    UndoKind Kind() const override { return UndoKind::Depth; }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap()
    {
        // Exchanges the current colour records with the saved copy, so Undo and Redo are the same
        // step.
        m_history.m_s.doc.Records().SwapColorChanges();
        m_history.RedrawAfterDepth(m_entireDrawing, m_aboveBase);
    }

    DrawingHistory& m_history;
    bool m_entireDrawing;
    bool m_aboveBase;
};

class DrawingHistory::ClearEntry final : public UndoEntry
{
public:
    ClearEntry(DrawingHistory& history, const SavedSliderState& saved, int redoTarget)
        : m_history(history), m_saved(saved), m_redoTarget(redoTarget)
    {
    }
    UndoKind Kind() const override { return UndoKind::Clear; }
    void Undo() override { m_history.UndoClearStep(m_saved, m_redoTarget); }
    void Redo() override { m_history.RedoClearStep(); }

private:
    DrawingHistory& m_history;
    SavedSliderState m_saved; // the slider and sections as they were before the clear
    int m_redoTarget;         // the history position before the clear
};

bool DrawingHistory::CanUndo() const { return !m_s.undo.IsEmpty(); }

void DrawingHistory::Undo()
{
    m_s.undo.Step();
    m_s.Announce();
}

void DrawingHistory::RecordDrawingUndo() { m_s.undo.Record(std::make_unique<DrawingEntry>(*this)); }

void DrawingHistory::RecordMoveCenterUndo(QPoint previous)
{
    m_s.undo.Record(std::make_unique<MoveCenterEntry>(m_s, previous));
}

void DrawingHistory::RecordDepthUndo(bool entireDrawing, bool aboveBase)
{
    m_s.undo.Record(std::make_unique<DepthEntry>(*this, entireDrawing, aboveBase));
    // The colours are already rewritten; the entry is recorded first, then the picture catches up.
    RedrawAfterDepth(entireDrawing, aboveBase);
    m_s.Announce();
}

void DrawingHistory::RedrawAfterDepth(bool entireDrawing, bool aboveBase)
{
    // The undo image is rebuilt only when the recoloured range reached below the base; a range
    // wholly at or above the base leaves it valid.
    DrawingPicture& picture = m_s.picture;
    // The undo image holds globs below the base in their old colours.
    if (entireDrawing || !aboveBase)
        picture.RebuildUndoImage(m_s.status);
    picture.RedrawAtHistoryPosition();
}

void DrawingHistory::UndoDrawingStep(int& redoTarget)
{
    DrawingPicture& picture = m_s.picture;
    const int a = picture.HistoryPosition();
    redoTarget = a;
    // Back to the start of the section holding a; the globs after it stay as the hidden redo tail.
    picture.SetHistoryPosition(m_s.doc.Records().SectionStart(a));
    m_s.slider.SetPosition(picture.HistoryPosition());
    m_s.slider.Repaint();
    picture.RedrawAtHistoryPosition();
}

void DrawingHistory::RedoDrawingStep(int redoTarget)
{
    DrawingPicture& picture = m_s.picture;
    picture.AdvanceTo(redoTarget);
    m_s.slider.SetPosition(picture.HistoryPosition());
    m_s.slider.Repaint();
    picture.RedrawAtHistoryPosition();
}

void DrawingHistory::UndoClearStep(const SavedSliderState& saved, int redoTarget)
{
    m_s.pendingClear = false;
    // Swaps back the colour records that the clear exchanged with the saved copy.
    m_s.doc.Records().SwapColorChanges();
    m_s.slider.SetRange(saved.minimum, saved.maximum);
    m_s.slider.SetPosition(saved.position);
    Sections& sec = m_s.doc.Records().CurrentSections();
    // RedoClearStep set only the count and the base to zero and left the boundary values alone, so
    // restoring these two brings the sections back.
    sec.count = saved.sectionCount;
    sec.base = saved.sectionBase;
    m_s.picture.SetHistoryPosition(redoTarget);
    m_s.slider.ClearTicks();
    AddBoundaryTicks(false);
    m_s.slider.Repaint();
    m_s.picture.RedrawAtHistoryPosition();
}

void DrawingHistory::RedoClearStep()
{
    // The globs stay in the records, hidden at position 0, until FinishPendingClear deletes them,
    // so Undo can show them again.
    m_s.pendingClear = true;
    m_s.doc.Records().SwapColorChanges();
    m_s.slider.ClearTicks();
    m_s.slider.SetRange(0, 0);
    m_s.slider.SetPosition(0);
    m_s.slider.Repaint();
    Sections& sec = m_s.doc.Records().CurrentSections();
    sec.count = 0;
    sec.base = 0;
    m_s.picture.SetHistoryPosition(0);
    m_s.picture.RequestRegeneration(); // nothing is shown: the paint clears the picture
}

bool DrawingHistory::CanClear() const { return m_s.picture.HistoryPosition() > 0; }

void DrawingHistory::Clear()
{
    // The snapshot gives RedoClearStep's swap its saved copy; the slider and the sections are
    // saved before that step empties them.
    m_s.doc.Records().SnapshotColorChanges();
    const Sections& sec = m_s.doc.Records().CurrentSections();
    const SavedSliderState saved{m_s.slider.Minimum(), m_s.slider.Maximum(), m_s.slider.Position(), sec.count, sec.base};
    m_s.undo.Record(std::make_unique<ClearEntry>(*this, saved, m_s.picture.HistoryPosition()));
    RedoClearStep(); // pending clear, empty slider and sections
    m_s.Announce();
}

// Once the slider moved, the last stroke is no longer the thing Undo would take back.
void DrawingHistory::ForgetDrawingUndo()
{
    // Only a drawing entry is forgotten; a Depth, Clear or Move Center entry stays undoable.
    if (m_s.undo.Holds(UndoKind::Drawing))
        m_s.undo.Forget();
}

int DrawingHistory::SnapWhileDragging(int position)
{
    ForgetDrawingUndo();
    m_s.slider.SetPosition(Snapped(position));
    return m_s.slider.Position();
}

int DrawingHistory::Snapped(int position) const
{
    const CDaubrixDoc& doc = m_s.doc;
    const Sections& sec = doc.Records().CurrentSections();
    int snap = 1;
    // The snap distance is exact only with nine globs or fewer, or with no sections. Otherwise it
    // is 5% of the span from the first boundary to the last, and at least 5. Example: boundaries
    // 100 and 500 give 20, so 483 snaps to 500 and 480 does not.
    if (doc.Records().GlobCount() > 9 && sec.count > 0)
        snap = std::max(5, int(float(sec.boundaries[size_t(sec.count - 1)] - sec.boundaries[0]) * 0.05f));
    for (int i = 0; i < sec.count; ++i) {
        if (std::abs(sec.boundaries[size_t(i)] - position) < snap) {
            position = sec.boundaries[size_t(i)];
            break;
        }
    }
    return position;
}

void DrawingHistory::ReleaseSlider(int p)
{
    DrawingPicture& picture = m_s.picture;
    const int h = picture.HistoryPosition();
    m_s.slider.SetPosition(p);
    // Going back only hides globs, so the picture is redrawn for the lower position.
    if (p < h) {
        picture.SetHistoryPosition(p);
        picture.RedrawAtHistoryPosition();
    } else {
        picture.AdvanceTo(p);
        // When the move starts below the undo base and reaches it, the undo image already holds
        // the globs up to the base, so the picture starts from it. Otherwise the new globs are
        // painted over what is shown.
        if (p < picture.UndoBase() || h >= picture.UndoBase())
            picture.WaitWhilePainting(); // the new globs go on top of the current picture
        else
            picture.RegenerateFromUndo();
        // The shapes of the newly shown globs, h to p, are marked as used for the Shapes window.
        m_s.doc.Records().MarkShapesUsed(h, p);
        if (m_s.tools.palettes)
            m_s.tools.palettes->RepaintShapesWindow();
    }
    m_s.Announce(false); // only what is shown moved
}

// A section button that finds nowhere to go changes nothing, the undo included.
void DrawingHistory::PreviousSection()
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    const int position = m_s.picture.HistoryPosition();
    // Goes to the largest boundary below the position, or to the base when there is none. Example:
    // {10, 20, 30} at 25 goes to 20; at 10 it goes to the base.
    int target = sec.base;
    for (int i = 0; i < sec.count; ++i)
        if (sec.boundaries[size_t(i)] < position)
            target = sec.boundaries[size_t(i)];
    if (target == position)
        return;
    ForgetDrawingUndo();
    ReleaseSlider(target);
}

void DrawingHistory::NextSection()
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    // Goes to the first boundary above the position, because the boundaries are sorted; at or past
    // the last one nothing happens.
    for (int i = 0; i < sec.count; ++i) {
        if (sec.boundaries[size_t(i)] > m_s.picture.HistoryPosition()) {
            ForgetDrawingUndo();
            ReleaseSlider(sec.boundaries[size_t(i)]);
            return;
        }
    }
}
