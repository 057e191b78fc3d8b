/*
 * Moves runs of globs and their colour records between a drawing's GlobStore and a GlobRunStore. A
 * run that is removed, copied or inserted keeps the colours it showed, and the globs after it keep
 * theirs.
 */
#include "edit/GlobRunRecords.h"

#include <algorithm>

#include "model/GlobStore.h"
#include "shapes/ShapeTable.h"

namespace GlobRunRecords
{

int RunStart(const GlobStore& records, int p, RunRange range)
{
    return range == RunRange::EntireDrawing ? 0 : records.SectionStart(p);
}

HsvColor ColorInEffect(const GlobStore& records, int index, HsvColor fallback)
{
    int position = 0;
    // With no record exactly at index, the last one before it is in effect; with none at all, the
    // fallback is used.
    if (!records.FindColorChange(index, position))
        position = records.LastColorChangeBefore(index);
    const CColorChange* change = records.GetColorChange(position);
    return change ? change->Color() : fallback;
}

bool FillRunStore(GlobRunStore& store, const GlobStore& records, int s, int p, QPoint origin)
{
    store.Clear();
    store.origin = origin;
    const std::vector<CGlob>& globs = records.Globs();
    p = std::clamp(p, 0, records.GlobCount());
    s = std::clamp(s, 0, p);
    if (!store.AddGlobs(std::span<const CGlob>(globs.data() + s, size_t(p - s))))
        return false;
    // The run opens with the colour in effect at s, so a change exactly at s needs no copy, and
    // the later changes are rebased. Example: s = 10, p = 15: a change at 12 becomes 2, and one at
    // 15 becomes 5.
    const HsvColor first = ColorInEffect(records, s, HsvColor{});
    store.AddColorChange(0, first.hue, first.saturation, first.value);
    for (const CColorChange& change : records.ColorChanges().Items()) {
        if (change.globIndex > s && change.globIndex <= p)
            store.AddColorChange(change.globIndex - s, change.hue, change.saturation, change.value);
    }
    return true;
}

void KeepColorAfter(GlobStore& records, int p, int n, HsvColor colorAtP)
{
    int position = 0;
    // Pins the colour in effect at p to p itself, so after the shift by n the globs that followed
    // keep it.
    if (!records.FindColorChange(p, position))
        records.SetColorChange(p, colorAtP);
    records.OffsetColorChanges(p, n);
}

void RemoveRun(GlobStore& records, int s, int p, RunRange range, HsvColor colorAtP)
{
    int position = 0;
    if (!records.FindColorChange(p, position))
        records.SetColorChange(p, colorAtP);
    records.RemoveColorChangesBetween(s, p);
    records.DeleteGlobRange(s, p);
    // After p - s globs are deleted, the changes from p on move down. Example: s = 10, p = 15: a
    // change at 20 moves to 15.
    records.OffsetColorChanges(p, s - p);
    Sections& sections = records.CurrentSections();
    // The whole-drawing range clears the boundaries up to p and resets the base; the later
    // boundaries then shift by s - p, like the globs.
    if (range == RunRange::EntireDrawing) {
        sections.DropUpTo(p);
        sections.base = 0;
    } else {
        sections.Drop(p);
    }
    sections.OffsetFrom(p, s - p);
}

int InsertRun(GlobStore& records, int p, const GlobRunStore& run, QPoint offset, RunColors colors,
              HsvColor colorAtP)
{
    const int n = run.GlobCount();
    if (n == 0)
        return 0;
    if (colors == RunColors::Preserve) {
        if (!records.InsertGlobs(p, run, offset, ColorMode::WithoutColor))
            return 0;
        KeepColorAfter(records, p, n, colorAtP);
        // The run's colours go in before the record that now opens the globs after it.
        records.InsertColorChanges(records.ColorChanges().Find(p + n), p, run);
        return n;
    }
    KeepColorAfter(records, p, n, colorAtP);
    const int firstShape = run.Globs().front().shape;
    // With drifting colours the run opens in its first glob's shape colour, when that shape index
    // is still in the table.
    if (firstShape < records.Shapes().Count())
        records.SetColorChange(p, records.Shapes().Shape(firstShape).Color());
    if (records.InsertGlobs(p, run, offset, ColorMode::WithColor))
        return n;
    // The insertion failed: the record set at p and the shift by n are taken back.
    records.RemoveColorChangesBetween(p, p + 1);
    records.OffsetColorChanges(p, -n);
    return 0;
}

} // namespace GlobRunRecords
