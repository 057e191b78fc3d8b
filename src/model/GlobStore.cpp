/*
 * Edits one drawing's glob list and colour-change list together, so that running out of memory
 * leaves them as they were: the growing steps run inside m_guard.Run, which returns false on
 * failure, and callers restore copies they took first. Each method that alters glob or colour
 * records first calls NoteChange with the lowest glob index it can affect, which feeds
 * TakeChangedFrom and TakeTouchedFrom. Colour records are keyed by glob index, and the pruning
 * passes compare records through the shapes of the globs they name, looked up in the shared
 * ShapeTable.
 */
#include "model/GlobStore.h"

#include <algorithm>

#include "model/GlobRunStore.h"
#include "shapes/ShapeTable.h"

bool GlobStore::AddGlob(int x, int y)
{
    // With globs already present, only the margin test and the append remain; no colour record is
    // touched.
    if (!m_globs.empty())
        return InsideMargin(x, y) && AppendGlob(x, y);
    // The first glob brings its colour; if the glob cannot be stored, neither is the colour.
    ColorChangeList before;
    // Taking the copy can itself fail, and then nothing has changed yet.
    if (!m_guard.Run([&] { before = m_changes; }))
        return false;
    // The record at glob 0 is set before the append, with the colour of the shape the new glob
    // will carry.
    if (!SetColorChange(0, ShapeColor(CurrentShape())) || !InsideMargin(x, y))
        return false;
    if (AppendGlob(x, y))
        return true;
    // Puts back the list as it was before glob 0's record was set.
    m_changes = std::move(before);
    return false;
}

bool GlobStore::AppendGlob(int x, int y)
{
    // Noted before the append, so the index is the one the new glob takes, e.g. 5 in a drawing of
    // five globs.
    NoteChange(GlobCount());
    return m_guard.Run([&] { m_globs.emplace_back(x, y, CurrentShape()); });
}

bool GlobStore::InsertGlob(int position, int x, int y)
{
    if (!InsideMargin(x, y))
        return false;
    // Out-of-range positions are pulled in: -3 inserts at the front, and 99 in a 10-glob drawing
    // appends at index 10.
    position = std::clamp(position, 0, GlobCount());
    NoteChange(position);
    return m_guard.Run([&] { m_globs.insert(m_globs.begin() + position, CGlob(x, y, CurrentShape())); });
}

void GlobStore::DeleteGlobRange(int first, int end)
{
    first = std::clamp(first, 0, GlobCount());
    // Clamping end to at least first makes a reversed range such as (7, 4) erase nothing. Colour
    // records are not touched here.
    end = std::clamp(end, first, GlobCount());
    NoteChange(first);
    m_globs.erase(m_globs.begin() + first, m_globs.begin() + end);
}

void GlobStore::TruncateGlobs(int globIndex)
{
    NoteChange(globIndex);
    // The clamp only shrinks the list: a negative index empties it, and an index past the end
    // keeps every glob.
    m_globs.resize(size_t(std::clamp(globIndex, 0, GlobCount())));
    m_changes.RemoveFrom(globIndex);
}

bool GlobStore::InsertGlobs(int position, const GlobRunStore& clip, QPoint offset, ColorMode mode)
{
    position = std::clamp(position, 0, GlobCount());
    NoteChange(position);
    const std::vector<CGlob>& source = clip.Globs();
    ColorChangeList before;
    // The moved globs are built in a separate vector first, so a failed allocation leaves m_globs
    // untouched.
    const bool inserted = m_guard.Run([&] {
        before = m_changes;
        std::vector<CGlob> moved;
        moved.reserve(source.size());
        for (const CGlob& g : source)
            moved.emplace_back(g.x + offset.x(), g.y + offset.y(), g.shape);
        m_globs.insert(m_globs.begin() + position, moved.begin(), moved.end());
    });
    // Without colour, or after a failure, no colour record is added.
    if (!inserted || mode == ColorMode::WithoutColor)
        return inserted;
    // A record is set wherever neighbouring clip globs differ in shape, at the glob's new index:
    // shapes 2, 2, 5 pasted at 10 set one record at glob 12 with shape 5's colour. The first
    // pasted glob gets none.
    for (size_t k = 1; k < source.size(); ++k) {
        if (source[k].shape != source[k - 1].shape && !SetColorChange(position + int(k), ShapeColor(source[k].shape))) {
            // All or nothing: a paste without its colours would draw wrongly.
            m_changes = std::move(before);
            // Takes back exactly the globs inserted above.
            DeleteGlobRange(position, position + int(source.size()));
            return false;
        }
    }
    return true;
}

bool GlobStore::SetColorChange(int globIndex, HsvColor color)
{
    if (globIndex < 0)
        return false;
    NoteChange(globIndex);
    return m_guard.Run([&] { m_changes.Set(globIndex, color); });
}

bool GlobStore::SetColorChange(int globIndex, int hue, int saturation, int value)
{
    // The narrowing casts wrap out-of-range values; a saturation of 300, for instance, is stored
    // as 44.
    return SetColorChange(globIndex, HsvColor{std::int16_t(hue), std::uint8_t(saturation), std::uint8_t(value)});
}

bool GlobStore::FindColorChange(int globIndex, int& position) const
{
    position = m_changes.Find(globIndex);
    // Find returns Count() when there is no record for the glob; position is written either way.
    return position < m_changes.Count();
}

void GlobStore::ApplyColorChangesAt(int globIndex)
{
    // Each record for this glob is applied, in list order.
    for (const CColorChange& change : m_changes.Items()) {
        if (change.globIndex == globIndex)
            RecolorShapeOf(globIndex, change);
    }
}

void GlobStore::ApplyColorChangeRecord(int position)
{
    const CColorChange* change = m_changes.At(position);
    // A null from At, or a record naming a glob past the last one, changes nothing.
    if (change && change->globIndex < GlobCount())
        RecolorShapeOf(change->globIndex, *change);
}

bool GlobStore::InsertColorChanges(int position, int globOffset, const GlobRunStore& clip)
{
    // Built on a copy so that running out of memory leaves the list as it was.
    NoteChange(0);
    return m_guard.Run([&] {
        ColorChangeList result = m_changes;
        const std::vector<CColorChange>& source = clip.ColorChanges();
        // Each clip record is shifted by globOffset. If the list already has a record at the
        // shifted glob, that record stays and the clip's is skipped. Insert positions count every
        // clip record, skipped or not.
        for (size_t k = 0; k < source.size(); ++k) {
            CColorChange copy = source[k];
            copy.globIndex += globOffset;
            if (result.Find(copy.globIndex) == result.Count())
                result.Insert(position + int(k), copy);
        }
        m_changes = std::move(result);
    });
}

bool GlobStore::SnapshotColorChanges()
{
    // Copies the current colour changes into the saved list that SwapColorChanges exchanges with
    // the live one.
    return m_guard.Run([&] { m_savedChanges = m_changes; });
}

// Drops colour changes in a..b that recolour to no effect (the glob keeps the previous
// record's shape), or all of them; the record at list position 0 goes last. Each record is
// compared with the last one kept, in one pass, so a long drawing costs no quadratic erase.
void GlobStore::RemoveColorChangesInRange(int a, int b, RemoveMode mode)
{
    // The predicate drops a record in a..b when mode is All, or when its glob has the same shape
    // as the last kept record's. Example: records at globs 0, 4 and 9 with shapes 1, 1, 2 and
    // range 0..10 drop only the record at 4.
    KeepColorChanges([&](const CColorChange& here, const CColorChange& kept) {
        const bool inRange = here.globIndex >= a && here.globIndex <= b;
        return !(inRange && (mode == RemoveMode::All || SameShape(here.globIndex, kept.globIndex)));
    });
    // KeepColorChanges never looks at list position 0, so that record is tested here, after the
    // others.
    if (!m_changes.IsEmpty() && BelowGlobCount(0) && m_changes[0].globIndex >= a && m_changes[0].globIndex <= b) {
        NoteChange(0);
        m_changes.RemoveAt(0);
    }
}

void GlobStore::MergeEqualColorChanges(int a, int b)
{
    KeepColorChanges([&](const CColorChange& here, const CColorChange& kept) {
        const bool inRange = here.globIndex >= a && here.globIndex <= b;
        return !(inRange && here.hue == kept.hue && here.saturation == kept.saturation
                 && SameShape(here.globIndex, kept.globIndex));
    });
}

// Keeps the first record, then each record below the glob count that `keep` accepts against
// the last record kept; records at or beyond the glob count all stay.
void GlobStore::KeepColorChanges(const std::function<bool(const CColorChange&, const CColorChange&)>& keep)
{
    NoteChange(0);
    std::vector<CColorChange>& items = m_changes.Items();
    // Compaction is done in place. items[0] always stays, and kept-1 indexes the last record kept,
    // which the predicate compares against.
    std::size_t kept = 1;
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Records at or past the glob count skip the predicate and are always kept.
        if (items[i].globIndex < GlobCount() && !keep(items[i], items[kept - 1]))
            continue;
        items[kept++] = items[i];
    }
    if (kept < items.size())
        items.resize(kept);
}

void GlobStore::CarryColorsAcrossShapes(int a, int b)
{
    NoteChange(a);
    // The loop ends at the first record whose glob is not below the glob count.
    for (int i = 1; i < m_changes.Count() && BelowGlobCount(i); ++i) {
        CColorChange& here = m_changes[i];
        const CColorChange& before = m_changes[i - 1];
        // The previous record may have just been changed, so a colour flows down a chain. Records
        // at globs 3, 6 and 8 with shapes 1, 2, 3, and a=0, b=10, all end with the record at 3's
        // colour.
        if (a < here.globIndex && here.globIndex <= b && DifferentShape(here.globIndex, before.globIndex))
            here.SetColor(before.Color());
    }
}

void GlobStore::MarkShapesUsed(int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, GlobCount());
    for (int i = first; i < end; ++i) {
        const int shape = m_globs[size_t(i)].shape;
        // Shape indices outside the table are skipped.
        if (shape < m_shapes.Count())
            m_shapes.Shape(shape).MarkRecolorPending();
    }
}

void GlobStore::DeleteContents()
{
    NoteChange(0);
    m_globs = {};
    m_changes.Clear();
    // The saved undo copy is cleared as well.
    m_savedChanges.Clear();
}

void GlobStore::SetDrawingSize(int width, int height)
{
    NoteChange(0);
    m_width = width;
    m_height = height;
}

void GlobStore::AdoptRecords(std::vector<CGlob>&& globs, std::vector<CColorChange>&& changes,
                             const Sections& sections)
{
    NoteChange(0);
    m_globs = std::move(globs);
    m_changes.Items() = std::move(changes);
    m_savedChanges.Clear();
    m_sections = sections;
    // The saved sections are reset to a default Sections.
    m_savedSections = Sections();
}

bool GlobStore::InsideMargin(int x, int y) const
{
    // The bounds are strict, so with kMargin 20 and a width of 100, x from -19 to 119 is accepted.
    return x > -kMargin && x < m_width + kMargin && y > -kMargin && y < m_height + kMargin;
}

int GlobStore::CurrentShape() const
{
    return m_shapes.CurrentIndex();
}

HsvColor GlobStore::ShapeColor(int shape) const
{
    // An unknown shape index yields a default-constructed colour.
    return shape >= 0 && shape < m_shapes.Count() ? m_shapes.Shape(shape).Color() : HsvColor{};
}

int GlobStore::ShapeOfGlob(int globIndex) const
{
    return globIndex >= 0 && globIndex < GlobCount() ? m_globs[size_t(globIndex)].shape : -1;
}

bool GlobStore::SameShape(int globA, int globB) const
{
    const int shape = ShapeOfGlob(globA);
    // A missing glob (-1) never counts as the same shape, even when both globs are missing.
    return shape >= 0 && shape == ShapeOfGlob(globB);
}

bool GlobStore::DifferentShape(int globA, int globB) const
{
    const int shapeA = ShapeOfGlob(globA);
    const int shapeB = ShapeOfGlob(globB);
    return shapeA >= 0 && shapeB >= 0 && shapeA != shapeB;
}

bool GlobStore::BelowGlobCount(int position) const
{
    // position must name an existing record; it is not checked here.
    return m_changes[position].globIndex < GlobCount();
}

void GlobStore::RecolorShapeOf(int globIndex, const CColorChange& change)
{
    const int shape = ShapeOfGlob(globIndex);
    if (shape >= 0 && shape < m_shapes.Count())
        m_shapes.Shape(shape).Recolor(change.hue, change.saturation, change.value);
}
