/*
 * Tests ApplyDepth, which turns a glob range of a drawing into depth bands. In light mode it ramps
 * the value band by band while keeping each record's hue; in chroma mode it walks
 * ChromaDepthColors down from entry 24 - bottom. DepthDrawing builds a GlobStore with shape
 * switches, and At reads the record at a glob. PlainLists and PlainDepth redo the computation with
 * plain scans over vectors, and a random test checks that ApplyDepth leaves exactly the same
 * records.
 */
#include "ModelFixture.h"

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "edit/DepthSimulation.h"
#include "model/GlobStore.h"
#include "model/Sections.h"

namespace {

// A drawing of `count` globs; the shape switches at each index in `switches` (with the
// colour record a press would add there).
struct DepthDrawing : ModelFixture
{
    // At each switch index the current shape advances cyclically, and its colour is recorded at
    // that glob before the glob is added. The positions 10 + i % 300 and 10 + i / 300 keep the
    // globs inside the 400 x 400 drawing. The current shape is reset to 0 afterwards.
    explicit DepthDrawing(int count, std::initializer_list<int> switches = {})
    {
        store.SetDrawingSize(400, 400);
        int shape = 0;
        for (int i = 0; i < count; ++i) {
            if (std::find(switches.begin(), switches.end(), i) != switches.end()) {
                shape = (shape + 1) % shapes.Count();
                shapes.SetCurrentIndex(shape);
                store.SetColorChange(i, shapes.Current().Color());
            }
            store.AddGlob(10 + i % 300, 10 + i / 300);
        }
        shapes.SetCurrentIndex(0);
    }

    // The record at a glob index, or a failure.
    CColorChange At(int globIndex) const
    {
        int position = 0;
        EXPECT_TRUE(store.FindColorChange(globIndex, position)) << "no record at " << globIndex;
        const CColorChange* c = store.GetColorChange(position);
        // A missing record has already added a test failure; a default-built record is returned so
        // the caller keeps running.
        return c ? *c : CColorChange{};
    }

    GlobStore store{shapes};
};

const HsvColor kCurrent{300, 100, 90};

DepthSettings Settings(bool light, int bottom, int top, bool entire = false)
{
    DepthSettings s;
    s.light = light;
    s.bottom = bottom;
    s.top = top;
    s.entireDrawing = entire;
    return s;
}

TEST(DepthSimulation, LightRampsTheValueBandByBandFromBottomToTop)
{
    // Each row gives the start and length of the range, then the glob spacing of band starts and
    // the value step between bands, all for bottom 0 and top 25.
    struct Row { int start; int length; int stride; int inc; };
    const Row rows[] = {
        {20, 100, 4, 10}, // 25 bands of four globs, values 0, 10, ..., 240 (250 at the end)
        {0, 10, 1, 25},   // fewer globs than bands: one glob a band, bigger steps
        {5, 10, 1, 25},
    };
    for (const Row& r : rows) {
        DepthDrawing d(r.start + r.length);
        const HsvColor startColor = d.shapes.Shape(0).Color();
        // With 10 globs for 25 bands the step is 10 * 25 / 10 = 25 and only 10 bands are made. So
        // the values run 0, 25, ..., 225, one glob apart.
        ASSERT_TRUE(ApplyDepth(d.store, Settings(true, 0, 25), r.start, r.start + r.length, kCurrent));
        for (int k = 0; k * r.stride < r.length; ++k) {
            // Band k starts at glob start + k * stride with value k * inc. Hue and saturation stay
            // those of the record in effect at the start, which here is shape 0's colour.
            const CColorChange c = d.At(r.start + k * r.stride);
            EXPECT_EQ(c.value, k * r.inc) << "start " << r.start << " band " << k;
            EXPECT_EQ(c.hue, startColor.hue);
            EXPECT_EQ(c.saturation, startColor.saturation);
        }
        // What follows the range goes on in the colour it had: here, the current shape's.
        EXPECT_EQ(d.At(r.start + r.length).Color(), kCurrent);
    }
}

TEST(DepthSimulation, ChromaDepthWalksTheTableFromBlueToRed)
{
    struct Row { int bottom; int top; int length; int stride; int firstIndex; int lastIndex; };
    // Bottom 0 and top 25 over 100 globs gives 25 bands 4 globs apart, entries 24 down to 0.
    // Bottom 10 and top 15 over 50 globs gives 5 bands 10 apart, entries 14 down to 10, since the
    // walk starts at 24 - bottom.
    const Row rows[] = {
        {0, 25, 100, 4, 24, 0},
        {10, 15, 50, 10, 14, 10},
    };
    for (const Row& r : rows) {
        DepthDrawing d(r.length);
        ASSERT_TRUE(ApplyDepth(d.store, Settings(false, r.bottom, r.top), 0, r.length, kCurrent));
        const int bands = r.top - r.bottom;
        for (int k = 0; k < bands; ++k)
            EXPECT_EQ(d.At(k * r.stride).Color(), ChromaDepthColors()[std::size_t(r.firstIndex - k)])
                << "band " << k;
        // Checks the row itself: the last entry lies bands - 1 steps below the first.
        EXPECT_EQ(r.firstIndex - (bands - 1), r.lastIndex);
    }
}

TEST(DepthSimulation, ChromaDepthGivesAShapeSwitchTheBandColourBeforeIt)
{
    // Globs 0 to 9 have shape 0 and globs 10 to 19 shape 1, with a record at 10 for the switch.
    DepthDrawing d(20, {10});
    ASSERT_TRUE(ApplyDepth(d.store, Settings(false, 0, 25), 0, 20, kCurrent));
    // 20 globs for 25 bands: one glob a band, the table walked one entry at a time.
    EXPECT_EQ(d.At(9).Color(), ChromaDepthColors()[15]);
    // The record at 10 is first set to entry 24 - 10 = 14. It is then carried across the shape
    // switch, which copies the previous record's colour, entry 15.
    EXPECT_EQ(d.At(10).Color(), ChromaDepthColors()[15]) << "the switch keeps the band's colour";
    // Glob 11 has the same shape as glob 10, so it keeps its own entry, 24 - 11 = 13.
    EXPECT_EQ(d.At(11).Color(), ChromaDepthColors()[13]);
}

TEST(DepthSimulation, AnEmptyRangeChangesNothing)
{
    DepthDrawing d(30);
    const std::vector<CColorChange> before = d.store.ColorChanges().Items();
    // start equal to pos leaves no globs in the range; ApplyDepth reports false and changes no
    // record, in either mode.
    EXPECT_FALSE(ApplyDepth(d.store, Settings(true, 0, 25), 30, 30, kCurrent));
    EXPECT_FALSE(ApplyDepth(d.store, Settings(false, 0, 25), 12, 12, kCurrent));
    EXPECT_EQ(d.store.ColorChanges().Items(), before);
}

TEST(DepthSimulation, LightKeepsTheHueOfEachRecordItPasses)
{
    // Records of other colours inside a band keep their hue and take the band's value.
    DepthDrawing d(100, {42});
    // This is shape 1's colour, which the switch at glob 42 recorded.
    const HsvColor second = d.shapes.Shape(1).Color();
    ASSERT_TRUE(ApplyDepth(d.store, Settings(true, 0, 25), 0, 100, kCurrent));
    const CColorChange switched = d.At(42);
    EXPECT_EQ(switched.hue, second.hue);
    // Band starts lie 4 globs apart from glob 4 with values 10, 20, and so on. Glob 42 lies in the
    // band closed at glob 44, whose value is 110, and a record inside a band gets one step less,
    // 100.
    EXPECT_EQ(switched.value, 100) << "the value of the band it lies in";
    EXPECT_EQ(d.At(44).hue, second.hue) << "later bands go on in the hue they passed";
    EXPECT_EQ(d.At(44).value, 110);
}


// ---- the depth computation step by step, on plain lists, to compare ApplyDepth with ----

// The glob shapes and the colour-change records of a drawing, with the list operations the
// depth computation calls, each done exactly as described: scans and all.
struct PlainLists
{
    std::vector<int> shapes; // the shape of each glob
    // Built in rising glob-index order; the scans below stop at the first record at or past
    // GlobCount.
    std::vector<CColorChange> records;

    int GlobCount() const { return int(shapes.size()); }
    bool SameShape(int globA, int globB) const { return shapes[std::size_t(globA)] == shapes[std::size_t(globB)]; }

    // Returns the first record with that glob index, found by a linear scan, or null.
    CColorChange* At(int globIndex)
    {
        for (CColorChange& c : records)
            if (c.globIndex == globIndex)
                return &c;
        return nullptr;
    }

    // Updates the last record at that glob if there is one. Otherwise a new record goes right
    // after the last one, searched from the back, with a lower index, and a record at glob 0 goes
    // first. The comparison is unsigned, so a negative index never counts as lower.
    void Set(int globIndex, HsvColor color)
    {
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->globIndex == globIndex) {
                it->SetColor(color);
                return;
            }
        }
        const CColorChange made(globIndex, color);
        if (globIndex == 0) {
            records.insert(records.begin(), made);
            return;
        }
        for (int i = int(records.size()) - 1; i >= 0; --i) {
            if (unsigned(records[std::size_t(i)].globIndex) < unsigned(globIndex)) {
                records.insert(records.begin() + i + 1, made);
                return;
            }
        }
        records.push_back(made);
    }

    // Drops records in a..b whose glob has the same shape as the glob of the record before it, so
    // only shape switches remain; the first record is dropped if it lies in range. For example,
    // globs a a b b a a with records at 0, 1, 2, 3, 4, 9 and range 1..4 leave 0, 2, 4, 9.
    void RemoveSameShapeInRange(int a, int b)
    {
        // After an erase, i stays put, so the next record is compared with the one that remained
        // before it.
        for (std::size_t i = 1; i < records.size() && records[i].globIndex < GlobCount();) {
            const int g = records[i].globIndex;
            if (g >= a && g <= b && SameShape(g, records[i - 1].globIndex))
                records.erase(records.begin() + long(i));
            else
                ++i;
        }
        if (!records.empty() && records[0].globIndex < GlobCount() && records[0].globIndex >= a
            && records[0].globIndex <= b)
            records.erase(records.begin());
    }

    // Drops records in a..b that equal the record before in hue and saturation and lie on a glob
    // of the same shape; value is not compared.
    void MergeEqual(int a, int b)
    {
        for (std::size_t i = 1; i < records.size() && records[i].globIndex < GlobCount();) {
            const CColorChange& c = records[i];
            const CColorChange& before = records[i - 1];
            if (c.globIndex >= a && c.globIndex <= b && c.hue == before.hue && c.saturation == before.saturation
                && SameShape(c.globIndex, before.globIndex))
                records.erase(records.begin() + long(i));
            else
                ++i;
        }
    }

    // A record with a < glob <= b whose shape differs from the previous record's glob takes that
    // record's colour. Running forward, a chain of such switches all take the colour from before
    // the first of them.
    void CarryAcrossShapes(int a, int b)
    {
        for (std::size_t i = 1; i < records.size() && records[i].globIndex < GlobCount(); ++i) {
            const int g = records[i].globIndex;
            if (a < g && g <= b && !SameShape(g, records[i - 1].globIndex))
                records[i].SetColor(records[i - 1].Color());
        }
    }
};

// Steps 3 to 7 of the depth computation, in the order they are written.
void PlainDepth(PlainLists& l, const DepthSettings& s, int start, int pos, HsvColor current)
{
    // Bands.
    int n = s.top - s.bottom;
    // The range splits into n bands of stride globs, with values rising by inc per band. With
    // bottom 0, top 25 and 100 globs that is 25 bands of 4 globs and a step of 10.
    int inc = 10;
    const int total = pos - start;
    int stride = total / n;
    // With fewer globs than bands, each glob is its own band and the step grows: 10 globs over 25
    // bands give n = 10 and inc = 250 / 10 = 25.
    if (total < n) {
        stride = 1;
        inc = (10 * (s.top - s.bottom)) / total;
        n = total;
    }
    // End colour: the record at pos, or else the first one after it.
    std::optional<HsvColor> end;
    // The end colour is taken before any record changes, because the steps below rewrite records.
    // It is only used when some record still lies past pos at the end.
    if (const CColorChange* at = l.At(pos))
        end = at->Color();
    else
        for (const CColorChange& c : l.records)
            if (c.globIndex > pos) {
                end = c.Color();
                break;
            }
    if (s.light) {
        // The colour to ramp is the record at start, else the last record before it, else current.
        // The list is in order, so the loop ends on the last record before start.
        HsvColor colour = current;
        if (const CColorChange* at = l.At(start)) {
            colour = at->Color();
        } else if (start > 0) {
            for (const CColorChange& c : l.records)
                if (c.globIndex < start)
                    colour = c.Color();
        }
        // Merging comes before the ramp, so records that differ from their predecessor only in
        // value are gone before values are assigned.
        l.MergeEqual(start, pos);
        int v = s.bottom * 10;
        int position = 0;
        // The band at start opens with the bottom value. When start > 0 a record is set there; at
        // 0 only the existing record's value changes. With no records at all, position stays 0 and
        // v stays at the bottom value.
        if (start > 0) {
            l.Set(start, {colour.hue, colour.saturation, std::uint8_t(v)});
            position = start + stride;
            v += inc;
        } else if (!l.records.empty()) {
            if (CColorChange* at = l.At(0))
                at->value = std::uint8_t(v);
            position = stride;
            v += inc;
        }
        // Each pass gives records in the band just closed, (position - stride, position], the
        // value v - inc and takes their hue and saturation forward. It then sets the record at
        // position to value v.
        for (int k = 0; k < n; ++k) {
            for (CColorChange& c : l.records) {
                if (c.globIndex > position - stride && c.globIndex <= position) {
                    c.value = std::uint8_t(v - inc);
                    colour.hue = c.hue;
                    colour.saturation = c.saturation;
                }
            }
            l.Set(position, {colour.hue, colour.saturation, std::uint8_t(v)});
            position += stride;
            v += inc;
        }
        // Only the first record after the last band boundary gets the last band's value, and only
        // if it lies before pos; the break ends the scan either way.
        for (CColorChange& c : l.records) {
            if (c.globIndex > position - stride) {
                if (c.globIndex < pos)
                    c.value = std::uint8_t(v - inc);
                break;
            }
        }
    } else {
        // This is the number of table entries stepped per band: one normally, more when a short
        // range raised inc. For example, inc 25 gives 2, so 10 bands from bottom 0 use entries 24,
        // 22, ..., 6.
        const int t = std::max(inc / 10, 1);
        // Records that repeat the previous shape go first, so after the walk only shape switches
        // are left to carry colours.
        l.RemoveSameShapeInRange(start, pos);
        int index = 24 - s.bottom;
        int position = start;
        for (int k = 0; k < n; ++k) {
            l.Set(position, ChromaDepthColors()[std::size_t(index)]);
            position += stride;
            index -= t;
        }
        l.CarryAcrossShapes(start, pos);
    }
    // pos gets the colour that was in effect beyond it if any record lies past pos; otherwise it
    // gets the current colour.
    const bool beyond = std::any_of(l.records.begin(), l.records.end(), [pos](const CColorChange& c) { return c.globIndex > pos; });
    l.Set(pos, beyond ? *end : current);
}

// Prints one line per record list for failure messages. The uint8_t fields are cast to int so they
// print as numbers, not characters.
std::string Describe(const std::vector<CColorChange>& records)
{
    std::ostringstream out;
    for (const CColorChange& c : records)
        out << c.globIndex << ":" << c.hue << "/" << int(c.saturation) << "/" << int(c.value) << " ";
    return out.str();
}

// Random drawings of a few shapes, with colour records where strokes, colour choices and
// drifts put them (always one at glob 0; sometimes one at the glob count, a colour chosen
// after the last stroke; sometimes globs hidden beyond the history position).
TEST(DepthSimulation, AgreesWithTheStepsWrittenOutOnRandomDrawings)
{
    ModelFixture fixture;
    // A fixed seed makes every run, and any reported difference, repeatable.
    std::mt19937 random(20240611);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto colour = [&] {
        return HsvColor{std::int16_t(pick(0, 360)), std::uint8_t(pick(0, 255)), std::uint8_t(pick(0, 255))};
    };
    int differences = 0;
    // At most five differences are reported, which keeps the output short.
    for (int run = 0; run < 20000 && differences < 5; ++run) {
        PlainLists plain;
        const int globs = pick(1, 90);
        int shape = 0;
        for (int i = 0; i < globs; ++i) {
            // One glob in ten switches to a random shape from 0 to 2.
            if (pick(0, 9) == 0)
                shape = pick(0, 2);
            plain.shapes.push_back(shape);
        }
        HsvColor last = colour();
        plain.records.emplace_back(0, last);
        // g runs to the glob count inclusive, so a record can sit just past the last glob. About
        // one glob in six gets a record; two thirds of those change colour, half to a new colour
        // and half with only the value changed.
        for (int g = 1; g <= globs; ++g) {
            if (pick(0, 5) != 0)
                continue;
            if (pick(0, 2) != 0) // a shape switch or a drift that keeps the hue and saturation
                last = pick(0, 1) ? colour() : HsvColor{last.hue, last.saturation, std::uint8_t(pick(0, 255))};
            plain.records.emplace_back(g, last);
        }
        // start lies below pos and is 0 one time in three, so the range is never empty; pos may
        // stop short of the glob count.
        const int pos = pick(1, globs);
        const int start = pick(0, 2) == 0 ? 0 : pick(0, pos - 1);
        DepthSettings settings;
        settings.light = pick(0, 1) == 1;
        settings.bottom = pick(0, 24);
        // top is above bottom, so there is at least one band.
        settings.top = pick(settings.bottom + 1, 25);
        const HsvColor current = colour();

        // The store gets the same globs, a copy of the same records and empty sections, so both
        // sides start equal.
        GlobStore store{fixture.shapes};
        std::vector<CGlob> globList;
        for (int i = 0; i < globs; ++i)
            globList.emplace_back(10 + i, 10, plain.shapes[std::size_t(i)]);
        std::vector<CColorChange> records = plain.records;
        store.AdoptRecords(std::move(globList), std::move(records), Sections());
        const std::string before = Describe(plain.records);

        ASSERT_TRUE(ApplyDepth(store, settings, start, pos, current));
        PlainDepth(plain, settings, start, pos, current);
        // Vector equality compares every field of every record.
        if (store.ColorChanges().Items() != plain.records) {
            ++differences;
            ADD_FAILURE() << "run " << run << (settings.light ? " light" : " chroma") << " bottom " << settings.bottom
                          << " top " << settings.top << " start " << start << " pos " << pos << " globs " << globs
                          << "\n before   " << before << "\n expected " << Describe(plain.records)
                          << "\n got      " << Describe(store.ColorChanges().Items());
        }
    }
}

} // namespace
