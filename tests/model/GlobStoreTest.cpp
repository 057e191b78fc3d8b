/*
 * Tests GlobStore, a document's glob list together with its colour-change records in glob order,
 * its sections and its saved record copy. It covers adding globs and their bounds, record ordering
 * and look-ups, range edits, pasting from a GlobRunStore, recolouring shapes and failed
 * allocations. The fixture routes the store's messages into the shared list. AddShapes uses
 * AppendGlob, which skips the bounds check and adds no first colour record.
 */
#include "ModelFixture.h"

#include "model/GlobRunStore.h"

#include <gtest/gtest.h>

namespace {

class GlobStoreTest : public ::testing::Test, public ModelFixture
{
protected:
    GlobStoreTest() { doc.Records().SetMessageSink(Sink()); }

    // Globs at the given shapes, one per index, at (10, 10).
    void AddShapes(std::initializer_list<int> shapeList)
    {
        for (int shape : shapeList) {
            shapes.SetCurrentIndex(shape);
            ASSERT_TRUE(doc.Records().AppendGlob(10, 10));
        }
    }
    void SetChanges(std::initializer_list<CColorChange> changes)
    {
        for (const CColorChange& c : changes)
            ASSERT_TRUE(doc.Records().SetColorChange(c.globIndex, c.Color()));
    }
    std::vector<int> ChangeIndices() const
    {
        std::vector<int> out;
        for (const CColorChange& c : doc.Records().ColorChanges().Items())
            out.push_back(c.globIndex);
        return out;
    }

    CDaubrixDoc doc{shapes};
};

TEST_F(GlobStoreTest, FirstGlobBringsItsShapeColour)
{
    shapes.SetCurrentIndex(2);
    // The first glob also adds a record at 0 with the current shape's colour; the second glob, of
    // the same shape, adds none.
    ASSERT_TRUE(doc.Records().AddGlob(5, 6));
    ASSERT_TRUE(doc.Records().AddGlob(7, 8));
    EXPECT_EQ(doc.Records().GlobCount(), 2);
    EXPECT_EQ(doc.Records().GetGlob(0), CGlob(5, 6, 2));
    ASSERT_EQ(doc.Records().ColorChangeCount(), 1);
    EXPECT_EQ(*doc.Records().GetColorChange(0), CColorChange(0, shapes.Shape(2).Color()));
    // A position past the records gives null.
    EXPECT_EQ(doc.Records().GetColorChange(1), nullptr);
}

TEST_F(GlobStoreTest, GlobsMayLieUpTo19PixelsOutside)
{
    ASSERT_TRUE(doc.NewDrawing(200, 100));
    struct Case { int x, y; bool inside; };
    // The limits lie 19 pixels beyond each edge, inclusive: -19 to 219 across and -19 to 119 down
    // for 200 x 100.
    const Case cases[] = {{-20, 5, false}, {-19, 5, true}, {219, 5, true}, {220, 5, false},
                          {5, -20, false}, {5, -19, true}, {5, 119, true}, {5, 120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // A fresh document per case lets the record count show what this try alone did, while doc
        // collects the accepted inserts at the front.
        CDaubrixDoc fresh(shapes);
        ASSERT_TRUE(fresh.NewDrawing(200, 100));
        EXPECT_EQ(fresh.Records().AddGlob(c.x, c.y), c.inside);
        EXPECT_EQ(fresh.Records().GlobCount(), c.inside ? 1 : 0);
        EXPECT_EQ(fresh.Records().ColorChangeCount(), 1); // the first try brings the colour either way
        EXPECT_EQ(doc.Records().InsertGlob(0, c.x, c.y), c.inside);
    }
    EXPECT_EQ(doc.Records().GetGlob(0), CGlob(5, 119, 0)); // inserted at the front
    EXPECT_EQ(doc.Records().GlobCount(), 4);
    EXPECT_TRUE(doc.Records().AppendGlob(-500, 9000)); // no check for the replay of imports
    EXPECT_EQ(doc.Records().GetGlob(4).x, -500);
}

TEST_F(GlobStoreTest, SetColorChangeUpdatesInPlaceAndKeepsOrder)
{
    AddShapes({0, 0, 0});
    // Records given out of order are kept sorted by glob index.
    SetChanges({{0, 1, 1, 1}, {50, 2, 2, 2}, {10, 3, 3, 3}, {30, 4, 4, 4}});
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 10, 30, 50}));
    // Setting an existing index changes that record in place: there are still four records, and
    // position 2 is glob 30.
    SetChanges({{30, 9, 8, 7}});
    EXPECT_EQ(doc.Records().ColorChangeCount(), 4);
    EXPECT_EQ(doc.Records().GetColorChange(2)->Color(), (HsvColor{9, 8, 7}));

    // Even without the record at 0, a new record goes in order, not at the end.
    doc.Records().RemoveColorChangesInRange(0, 0, RemoveMode::All);
    SetChanges({{5, 1, 1, 1}, {60, 1, 1, 1}});
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{5, 10, 30, 50, 60}));

    // The glob count is 3, so this record lands in front of 5.
    ASSERT_TRUE(doc.Records().SetColorChange(doc.Records().GlobCount(), 1, 2, 3)); // at the end
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{3, 5, 10, 30, 50, 60}));
}

TEST_F(GlobStoreTest, LookUpsByGlobIndex)
{
    SetChanges({{0, 10, 11, 12}, {4, 20, 21, 22}, {9, 30, 31, 32}});
    // A hit gives the record's position; the miss here leaves position at 3, the record count.
    int position = -1;
    EXPECT_TRUE(doc.Records().FindColorChange(4, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(doc.Records().FindColorChange(5, position));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(doc.Records().HueAt(9), 30);
    EXPECT_EQ(doc.Records().SaturationAt(4), 21);
    // There is no record at glob 5, so the value is 0.
    EXPECT_EQ(doc.Records().ValueAt(5), 0);
    doc.Records().SetValueAt(4, 99);
    EXPECT_EQ(doc.Records().ValueAt(4), 99);

    struct Case { int arg, next, lastBefore, inEffect; };
    // NextColorChangeAfter gives the glob of the next record strictly after arg, or -1.
    // LastColorChangeBefore gives the position, and ColorChangeInEffect the glob, of the last
    // record strictly before arg, or of the first record when none is. So at 4 both point at glob
    // 0; at 5 they give position 1 and glob 4.
    const Case cases[] = {{0, 4, 0, 0}, {3, 4, 0, 0}, {4, 9, 0, 0}, {5, 9, 1, 4}, {9, -1, 1, 4}, {20, -1, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(doc.Records().NextColorChangeAfter(c.arg), c.next);
        EXPECT_EQ(doc.Records().LastColorChangeBefore(c.arg), c.lastBefore);
        EXPECT_EQ(doc.Records().ColorChangeInEffect(c.arg), c.inEffect);
    }

    doc.Records().ShiftColorChanges(2, 4); // 4 -> 2, 9 -> 7
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 2, 7}));
    // Records from glob 2 on move up by 10; the one at 0 stays.
    doc.Records().OffsetColorChanges(2, 10);
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 12, 17}));
}

TEST_F(GlobStoreTest, TruncateAndDeleteRanges)
{
    AddShapes({0, 1, 2, 0, 1});
    SetChanges({{0, 1, 1, 1}, {3, 2, 2, 2}});
    // The end is exclusive: globs 1 and 2 go, the count drops from 5 to 3, and the old glob 3,
    // shape 0, becomes glob 1.
    doc.Records().DeleteGlobRange(1, 3);
    ASSERT_EQ(doc.Records().GlobCount(), 3);
    EXPECT_EQ(doc.Records().GetGlob(1).shape, 0);
    EXPECT_EQ(doc.Records().ColorChangeCount(), 2); // colour changes are not moved with the globs
    // An end past the count is clamped, so only glob 2 goes.
    doc.Records().DeleteGlobRange(2, 99);
    EXPECT_EQ(doc.Records().GlobCount(), 2);

    // Truncating drops records at or past the new count: the one at 3 here, and every record when
    // truncating to 0.
    doc.Records().TruncateGlobs(1);
    EXPECT_EQ(doc.Records().GlobCount(), 1);
    EXPECT_EQ(ChangeIndices(), std::vector<int>{0});
    doc.Records().TruncateGlobs(0);
    EXPECT_EQ(doc.Records().GlobCount(), 0);
    EXPECT_EQ(doc.Records().ColorChangeCount(), 0);
}

TEST_F(GlobStoreTest, SectionsStartAndExchange)
{
    Sections& s = doc.Records().CurrentSections();
    s.count = 2;
    s.boundaries[0] = 100;
    s.boundaries[1] = 250;
    s.boundaries[2] = 400; // not in use
    // A glob's section starts at the highest boundary in use below it, so 120 gives 100. Before
    // the first boundary a section starts at the base; 300, past the last boundary in use, gives 0
    // here.
    EXPECT_EQ(doc.Records().SectionStart(120), 100);
    EXPECT_EQ(doc.Records().SectionStart(80), 0);
    EXPECT_EQ(doc.Records().SectionStart(300), 0);
    EXPECT_TRUE(doc.Records().IsSectionBoundary(250));
    // Only the first count boundaries are in use, so 400 is not a boundary.
    EXPECT_FALSE(doc.Records().IsSectionBoundary(400));
    s.base = 40;
    EXPECT_EQ(doc.Records().SectionStart(80), 40);

    // SaveSections keeps a copy, and ExchangeSections brings it back after the current sections
    // were cleared.
    doc.Records().SaveSections();
    s.count = 0;
    s.base = 0;
    doc.Records().ExchangeSections();
    EXPECT_EQ(doc.Records().CurrentSections().count, 2);
    EXPECT_EQ(doc.Records().CurrentSections().base, 40);
    EXPECT_EQ(doc.Records().SectionStart(120), 100);
}

// Globs: 0:a 1:a 2:b 3:b 4:a 5:a
TEST_F(GlobStoreTest, RemoveColorChangesInRange)
{
    AddShapes({0, 0, 1, 1, 0, 0});
    const std::initializer_list<CColorChange> changes = {{0, 1, 1, 1}, {1, 2, 2, 2}, {2, 3, 3, 3}, {3, 4, 4, 4},
                                                         {4, 5, 5, 5}, {9, 6, 6, 6}};
    SetChanges(changes);
    doc.Records().RemoveColorChangesInRange(1, 4, RemoveMode::SameShapeOnly);
    // 1 repeats shape a, 3 repeats b; 2 and 4 change shape; 9 lies beyond the globs.
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 2, 4, 9}));
    // All drops every record in 0..2 whatever the shape, here 0 and 2.
    doc.Records().RemoveColorChangesInRange(0, 2, RemoveMode::All);
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{4, 9}));
}

TEST_F(GlobStoreTest, MergeEqualColourChanges)
{
    AddShapes({0, 0, 1, 1, 0, 0});
    // 1: same shape, same hue/sat (value differs) -> merged; 3: same shape, other hue -> kept;
    // 4: other shape -> kept; 5: equal to 4 and same shape, but outside the range.
    SetChanges({{0, 7, 8, 1}, {1, 7, 8, 2}, {2, 7, 8, 3}, {3, 6, 8, 3}, {4, 6, 8, 3}, {5, 6, 8, 3}});
    doc.Records().MergeEqualColorChanges(1, 4);
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 2, 3, 4, 5}));
}

TEST_F(GlobStoreTest, CarryColoursAcrossShapes)
{
    AddShapes({0, 0, 1, 1, 0, 0});
    SetChanges({{0, 1, 1, 1}, {1, 2, 2, 2}, {2, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}});
    doc.Records().CarryColorsAcrossShapes(1, 4); // a < index <= b: 2 and 4 change shape, 5 is outside
    std::vector<int> hues;
    for (const CColorChange& c : doc.Records().ColorChanges().Items())
        hues.push_back(c.hue);
    // Glob 2, shape b, takes hue 2 from glob 1. Glob 4, shape a, then takes that carried hue from
    // glob 2.
    EXPECT_EQ(hues, (std::vector<int>{1, 2, 2, 2, 5}));
}

TEST_F(GlobStoreTest, PastesCopiesWithColours)
{
    AddShapes({0, 0});
    SetChanges({{0, 1, 1, 1}});
    GlobRunStore clip;
    ASSERT_TRUE(clip.AddGlob(1, 2, 0));
    ASSERT_TRUE(clip.AddGlob(3, 4, 2));
    ASSERT_TRUE(clip.AddGlob(5, 6, 2));
    // The clip's globs, moved by (10, -1), go in at 1. A record with shape 2's colour appears only
    // where the shape switches, at glob 2.
    ASSERT_TRUE(doc.Records().InsertGlobs(1, clip, QPoint(10, -1), ColorMode::WithColor));
    ASSERT_EQ(doc.Records().GlobCount(), 5);
    EXPECT_EQ(doc.Records().GetGlob(1), CGlob(11, 1, 0));
    EXPECT_EQ(doc.Records().GetGlob(3), CGlob(15, 5, 2));
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(doc.Records().GetColorChange(1)->Color(), shapes.Shape(2).Color());

    ASSERT_TRUE(clip.AddColorChange(0, 7, 7, 7));
    ASSERT_TRUE(clip.AddColorChange(1, 8, 8, 8));
    ASSERT_TRUE(doc.Records().InsertColorChanges(1, 1, clip)); // glob 1 is new, glob 2 is kept
    EXPECT_EQ(ChangeIndices(), (std::vector<int>{0, 1, 2}));
    // The clip's 8/8/8 record did not replace shape 2's colour at glob 2.
    EXPECT_EQ(doc.Records().GetColorChange(2)->Color(), shapes.Shape(2).Color());
}

TEST_F(GlobStoreTest, SnapshotSwapAndShapesUsed)
{
    AddShapes({0, 2});
    SetChanges({{0, 1, 1, 1}});
    // The snapshot copies the records as they stand, only glob 0. The swap makes that copy current
    // and keeps the two-record list as the saved one.
    ASSERT_TRUE(doc.Records().SnapshotColorChanges());
    SetChanges({{1, 2, 2, 2}});
    doc.Records().SwapColorChanges();
    EXPECT_EQ(ChangeIndices(), std::vector<int>{0});
    EXPECT_EQ(doc.Records().SavedColorChanges().Count(), 2);

    shapes.PrepareAll();
    for (int i = 0; i < shapes.Count(); ++i)
        shapes.Shape(i).RefreshColored(); // every copy shows its shape's colour
    // Of the range 1 to 5, only glob 1, shape 2, exists, so only shape 2 gets a recolour pending.
    doc.Records().MarkShapesUsed(1, 5);
    EXPECT_FALSE(shapes.Shape(0).RecolorPending());
    EXPECT_FALSE(shapes.Shape(1).RecolorPending());
    EXPECT_TRUE(shapes.Shape(2).RecolorPending());

    doc.Records().DeleteContents();
    const GlobStore& records = doc.Records();
    // DeleteContents clears globs, records and the saved records.
    EXPECT_EQ(records.GlobCount() + records.ColorChangeCount() + records.SavedColorChanges().Count(), 0);
}

TEST_F(GlobStoreTest, ApplyingColourChangesRecoloursTheGlobsShape)
{
    ASSERT_TRUE(shapes.PrepareAll());
    AddShapes({0, 1});
    SetChanges({{0, 0, 255, 255}, {1, 120, 255, 255}, {5, 240, 255, 255}});
    // Reads one pixel of a shape's coloured image, to see whether a recolour happened.
    auto pixel = [this](int shape) { return shapes.Shape(shape).Colored().pixel(2, 1); };
    const QRgb shape0 = pixel(0);
    const QRgb shape1 = pixel(1);

    doc.Records().ApplyColorChangeRecord(2); // glob 5 does not exist: nothing happens
    // Position 9 has no record, which also changes nothing.
    doc.Records().ApplyColorChangeRecord(9);
    EXPECT_EQ(pixel(0), shape0);
    EXPECT_EQ(pixel(1), shape1);

    // Applies the record at glob 1, hue 120, to shape 1 only; shape 0's image stays as it was.
    doc.Records().ApplyColorChangesAt(1);
    const QRgb green = pixel(1);
    EXPECT_NE(green, shape1);
    EXPECT_EQ(pixel(0), shape0);
    SetChanges({{1, 240, 255, 255}});
    // After the record at glob 1 is changed to hue 240, applying it by position recolours shape 1
    // again.
    doc.Records().ApplyColorChangeRecord(1);
    EXPECT_NE(pixel(1), green);
    EXPECT_EQ(pixel(0), shape0);
}

TEST_F(GlobStoreTest, OutOfMemoryKeepsListsAndSaysSo)
{
    AddShapes({0});
    SetChanges({{0, 1, 1, 1}});
    GlobRunStore clip;
    ASSERT_TRUE(clip.AddGlob(1, 2, 0));
    ASSERT_TRUE(clip.AddGlob(1, 2, 1));
    clip.SetMessageSink(Sink());
    // From here on, every allocation in the clip fails.
    clip.SetAllocationProbe([] { throw std::bad_alloc(); });
    CDaubrixDoc empty(shapes);
    empty.Records().SetMessageSink(Sink());
    int calls = 0;
    // Fails on the second allocation: the first glob's colour change is made, the glob is not.
    empty.Records().SetAllocationProbe([&calls] {
        if (++calls == 2)
            throw std::bad_alloc();
    });
    // Every allocation in doc's store fails.
    doc.Records().SetAllocationProbe([] { throw std::bad_alloc(); });

    EXPECT_FALSE(empty.Records().AddGlob(1, 1));
    // The colour change made before the failure is taken back too, so both lists are empty.
    EXPECT_EQ(empty.Records().GlobCount() + empty.Records().ColorChangeCount(), 0);
    EXPECT_FALSE(doc.Records().AddGlob(1, 1));
    EXPECT_FALSE(doc.Records().AppendGlob(1, 1));
    EXPECT_FALSE(doc.Records().InsertGlob(0, 1, 1));
    EXPECT_FALSE(doc.Records().SetColorChange(5, 1, 1, 1));
    EXPECT_FALSE(doc.Records().InsertGlobs(0, clip, QPoint(), ColorMode::WithColor));
    EXPECT_FALSE(doc.Records().InsertColorChanges(0, 0, clip));
    EXPECT_FALSE(clip.AddGlob(1, 1, 1));
    EXPECT_FALSE(clip.AddColorChange(1, 1, 1, 1));
    EXPECT_EQ(doc.Records().GlobCount(), 1);
    EXPECT_EQ(ChangeIndices(), std::vector<int>{0});
    EXPECT_EQ(clip.GlobCount(), 2);
    EXPECT_EQ(clip.ColorChangeCount(), 0);
    // Nine calls fail above, and each reports one Out of Memory message with the critical icon;
    // the lists above stay as they were before the calls.
    ASSERT_EQ(messages.size(), 9u);
    for (const UserMessage& m : messages) {
        EXPECT_EQ(m.text, "Out of Memory");
        EXPECT_EQ(m.icon, MessageIcon::Critical);
    }
}

TEST_F(GlobStoreTest, PasteColoursFailingTakesTheGlobsBack)
{
    AddShapes({0});
    GlobRunStore clip;
    ASSERT_TRUE(clip.AddGlob(1, 2, 0));
    ASSERT_TRUE(clip.AddGlob(1, 2, 1));
    int calls = 0;
    doc.Records().SetAllocationProbe([&calls] {
        // The second allocation fails partway through the paste with colours.
        if (++calls == 2)
            throw std::bad_alloc();
    });
    EXPECT_FALSE(doc.Records().InsertGlobs(0, clip, QPoint(), ColorMode::WithColor));
    // The globs already pasted are taken back, and no record is left behind.
    EXPECT_EQ(doc.Records().GlobCount(), 1);
    EXPECT_EQ(doc.Records().ColorChangeCount(), 0);
}

} // namespace
