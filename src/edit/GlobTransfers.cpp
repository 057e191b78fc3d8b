#include "edit/GlobTransfers.h"

#include <memory>

#include "edit/GlobRunRecords.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeTable.h"
#include "edit/DrawingModes.h"
#include "edit/DrawingState.h"
#include "edit/PaletteLink.h"
#include "edit/StrokeEngine.h"
#include "edit/UndoLevel.h"

using namespace GlobRunRecords;

GlobTransfers::GlobTransfers(DrawingState& state, DrawingHistory& history, StrokeEngine& strokes)
    : m_s(state), m_history(history), m_strokes(strokes)
{
}

class GlobTransfers::CutEntry final : public UndoEntry
{
public:
    CutEntry(GlobTransfers& transfers, CutRecord&& cut) : m_transfers(transfers), m_cut(std::move(cut)) {}
    UndoKind Kind() const override { return UndoKind::Cut; }
    void Undo() override { m_transfers.PutBackCutGlobs(m_cut); }
    void Redo() override
    {
        m_transfers.m_s.picture.SetHistoryPosition(m_cut.start + m_cut.count);
        m_transfers.RemoveCutGlobs(m_cut);
    }

private:
    GlobTransfers& m_transfers;
    CutRecord m_cut;
};

class GlobTransfers::PasteEntry final : public UndoEntry
{
public:
    PasteEntry(GlobTransfers& transfers, PasteRecord&& paste) : m_transfers(transfers), m_paste(std::move(paste)) {}
    UndoKind Kind() const override { return UndoKind::Paste; }
    void Undo() override { m_transfers.TakeBackPastedGlobs(m_paste); }
    void Redo() override
    {
        m_transfers.m_s.picture.SetHistoryPosition(m_paste.position);
        m_transfers.PasteClipGlobs(m_paste);
    }

private:
    GlobTransfers& m_transfers;
    PasteRecord m_paste;
};

bool GlobTransfers::CanTake() const { return m_s.picture.HistoryPosition() > 0; }

bool GlobTransfers::HasRun(RunRange range) const
{
    const int p = m_s.picture.HistoryPosition();
    return p > RunStart(m_s.doc.Records(), p, range);
}

bool GlobTransfers::Copy(GlobRunStore& clip, RunRange range)
{
    if (!HasRun(range))
        return false;
    const int p = m_s.picture.HistoryPosition();
    return FillRunStore(clip, m_s.doc.Records(), RunStart(m_s.doc.Records(), p, range), p, m_s.centre);
}

bool GlobTransfers::DefinePattern(GlobRunStore& pattern, RunRange range)
{
    return Copy(pattern, range);
}

bool GlobTransfers::Cut(GlobRunStore& clip, RunRange range)
{
    if (!HasRun(range))
        return false;
    const int p = m_s.picture.HistoryPosition();
    const int s = RunStart(m_s.doc.Records(), p, range);
    CutRecord cut;
    // Globs the clipboard or the undo could not take are not taken out of the drawing either.
    if (!FillRunStore(clip, m_s.doc.Records(), s, p, m_s.centre) || !clip.CopyInto(cut.run))
        return false;
    cut.range = range;
    cut.start = s;
    cut.count = p - s;
    RemoveCutGlobs(cut);
    m_s.undo.Record(std::make_unique<CutEntry>(*this, std::move(cut)));
    m_s.Announce();
    return true;
}

GlobTransfers::SavedForUndo GlobTransfers::SaveForUndo()
{
    GlobStore& records = m_s.doc.Records();
    records.SnapshotColorChanges();
    records.SaveSections();
    const Sections& sec = records.CurrentSections();
    return {{m_s.slider.Minimum(), m_s.slider.Maximum(), m_s.slider.Position(), sec.count, sec.base},
            m_s.picture.HistoryPosition()};
}

// Takes the cut run [start, start + count) out; the history position stands at its end.
void GlobTransfers::RemoveCutGlobs(CutRecord& cut)
{
    DrawingPicture& picture = m_s.picture;
    GlobStore& records = m_s.doc.Records();
    const int s = cut.start;
    const int p = picture.HistoryPosition();
    cut.saved = SaveForUndo();
    RemoveRun(records, s, p, cut.range, ColorInEffect(records, p, ColorsWindowColor()));
    const int base = picture.UndoBase();
    cut.movedUndoBase = base >= p;
    // The undo image must not keep cut globs: past the run it closes up with the globs,
    // inside the run it goes back to where the run began.
    if (base > s) {
        picture.SetUndoBase(cut.movedUndoBase ? base - cut.count : s);
        picture.RebuildUndoImage(m_s.status);
    }
    picture.SetHistoryPosition(s);
    m_history.RefreshHistorySlider();
    picture.RedrawAtHistoryPosition();
}

bool GlobTransfers::Paste(const GlobRunStore& clip, RunColors colors)
{
    PasteRecord paste;
    if (clip.IsEmpty() || !clip.CopyInto(paste.run))
        return false;
    if (m_s.pendingClear)
        m_history.FinishPendingClear();
    m_s.picture.CopyToUndoImage();
    paste.colors = colors;
    paste.colorsWindow = ColorsWindowColor();
    PasteClipGlobs(paste);
    m_s.undo.Record(std::make_unique<PasteEntry>(*this, std::move(paste)));
    m_s.Announce();
    return true;
}

// Lays the paste's run at the history position.
void GlobTransfers::PasteClipGlobs(PasteRecord& paste)
{
    DrawingPicture& picture = m_s.picture;
    GlobStore& records = m_s.doc.Records();
    const int p = picture.HistoryPosition();
    const QPoint offset = m_s.centre - paste.run.origin;
    paste.position = p;
    paste.saved = SaveForUndo();
    const HsvColor colorAtP = p == 0 ? paste.colorsWindow : ColorInEffect(records, p, paste.colorsWindow);
    if (paste.colors == RunColors::UseNew && m_s.tools.autoChange.AnyOn())
        paste.count = PlaceDrifting(paste.run, p, offset, colorAtP);
    else
        paste.count = InsertRun(records, p, paste.run, offset, paste.colors, colorAtP);
    AddPastedSection(p, paste.count);
    picture.SetHistoryPosition(p + paste.count);
    m_history.RefreshHistorySlider();
    if (p >= picture.UndoBase())
        picture.RegenerateFromUndo();
    else
        picture.Regenerate(); // the undo image holds globs that have moved
}

// The pasted run becomes one section of its own.
void GlobTransfers::AddPastedSection(int p, int n)
{
    if (n == 0)
        return;
    Sections& sections = m_s.doc.Records().CurrentSections();
    if (p > 0 && !sections.IsSectionBoundary(p))
        m_history.AddSectionBoundary(p);
    sections.OffsetFrom(p, n);
    m_history.AddSectionBoundary(p > 0 ? p : n);
}

// Globs laid one by one like a hand-drawn stroke, so the active drifts run through them.
// A glob the margin refuses is left out, and the globs after the run move up only by the
// number actually laid.
int GlobTransfers::PlaceDrifting(const GlobRunStore& run, int p, QPoint offset, HsvColor colorAtP)
{
    GlobStore& records = m_s.doc.Records();
    const int n = run.GlobCount();
    const bool atEnd = p == records.GlobCount();
    if (!atEnd)
        KeepColorAfter(records, p, n, colorAtP);
    const int laid = m_strokes.Drifting().LayRun(m_s.tools.shapes, run, p, offset);
    if (!atEnd)
        records.OffsetColorChanges(p + n, laid - n);
    if (m_s.tools.palettes)
        m_s.tools.palettes->RepaintShapesWindow();
    return laid;
}

HsvColor GlobTransfers::ColorsWindowColor() const
{
    return m_s.tools.palettes ? m_s.tools.palettes->ColorsWindowColor() : m_s.tools.shapes.Current().Color();
}

// The records and sections as they were before the Cut or Paste, the slider with them.
void GlobTransfers::RestoreForUndo(const SavedForUndo& saved)
{
    m_s.slider.SetRange(saved.slider.minimum, saved.slider.maximum);
    m_s.slider.SetPosition(saved.slider.position);
    m_s.slider.Repaint();
    m_s.doc.Records().SwapColorChanges();
    m_s.doc.Records().ExchangeSections();
}

void GlobTransfers::ShowBoundaryTicks()
{
    const Sections& sec = m_s.doc.Records().CurrentSections();
    m_s.slider.ClearTicks();
    for (int i = 0; i < sec.count; ++i)
        m_s.slider.AddTick(sec.boundaries[size_t(i)]);
    m_s.slider.Repaint();
}

void GlobTransfers::PutBackCutGlobs(const CutRecord& cut)
{
    DrawingPicture& picture = m_s.picture;
    RestoreForUndo(cut.saved);
    // The cut globs come back as they were cut: their colours are in the restored records.
    m_s.doc.Records().InsertGlobs(cut.start, cut.run, m_s.centre - cut.run.origin, ColorMode::WithoutColor);
    ShowBoundaryTicks();
    picture.SetHistoryPosition(cut.saved.redoTarget);
    if (cut.movedUndoBase) {
        picture.SetUndoBase(picture.UndoBase() + cut.count);
        picture.RebuildUndoImage(m_s.status);
    }
    picture.RedrawAtHistoryPosition();
}

void GlobTransfers::TakeBackPastedGlobs(const PasteRecord& paste)
{
    DrawingPicture& picture = m_s.picture;
    RestoreForUndo(paste.saved);
    m_s.doc.Records().DeleteGlobRange(paste.position, paste.position + paste.count);
    ShowBoundaryTicks();
    picture.SetHistoryPosition(paste.saved.redoTarget);
    picture.RedrawAtHistoryPosition();
}
