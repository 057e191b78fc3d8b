#include "SessionFixture.h"

#include "view/GlobReplay.h"
#include "edit/UndoState.h"

#include <gtest/gtest.h>

namespace {

// Three strokes of twelve globs each (the thumb snaps within 5 globs of 12, 24 and 36), in
// two shapes; then the picture at every glob count, made by a fresh replay, to compare the
// previews with.
struct ScrubFixture : SessionFixture
{
    ScrubFixture()
    {
        for (int s = 0; s < 3; ++s) {
            const int y = 10 + 30 * s;
            shapes.SetCurrentIndex(s % 2);
            session->Strokes().Press({10, y}, {});
            for (int g = 1; g < 12; ++g)
                session->Strokes().Move({10 + 14 * g, y + g % 3}, {});
            session->Strokes().Release();
            Canvas().Paint({});
        }
        for (int p = 0; p <= doc.Records().GlobCount(); ++p)
            pictures.push_back(PictureAt(p));
    }

    QImage PictureAt(int position)
    {
        QImage image = Canvas().DrawingImage().copy();
        Canvas().ClearCanvas(image);
        ReplayColors colors(shapes);
        Canvas().ReplayOnto(image, colors, 0, position);
        return image;
    }

    bool Shows(int position) { return Canvas().DrawingImage() == pictures[size_t(position)]; }

    std::vector<QImage> pictures;
};

TEST(HistoryScrub, ThePictureFollowsTheThumbButNothingElseMovesUntilTheRelease)
{
    ScrubFixture f;
    ASSERT_EQ(f.session->Undo().State(), UndoDrawing);
    // Back, forward, back again, as a hand would drag it; 33 snaps to the end.
    for (int p : {18, 5, 30, 2, 33, 6}) {
        const int snapped = f.session->Scrub().Drag(p);
        f.Canvas().Paint({});
        EXPECT_TRUE(f.Shows(snapped)) << p;
        EXPECT_EQ(f.session->Slider().Position(), snapped);
        EXPECT_EQ(f.Canvas().HistoryPosition(), 36);
        EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
        EXPECT_EQ(f.doc.Records().CurrentSections().count, 3);
    }
    f.session->Scrub().Release(6);
    f.Canvas().Paint({});
    EXPECT_EQ(f.Canvas().HistoryPosition(), 6);
    EXPECT_EQ(f.session->Undo().State(), UndoNothing); // as any drag of the thumb does
    EXPECT_TRUE(f.Shows(6));
    EXPECT_FALSE(f.Canvas().Previewing());
    // The colours carry on: a forward move paints the later globs on top correctly.
    f.session->History().ReleaseSlider(36);
    f.Canvas().Paint({});
    EXPECT_TRUE(f.Shows(36));
}

TEST(HistoryScrub, EscPutsTheThumbAndThePictureBack)
{
    ScrubFixture f;
    f.session->History().ReleaseSlider(18);
    f.Canvas().Paint({});
    f.session->History().RecordDrawingUndo();
    for (int p : {3, 30}) {
        f.session->Scrub().Drag(p);
        f.Canvas().Paint({});
    }
    f.session->Scrub().Cancel();
    f.Canvas().Paint({});
    EXPECT_TRUE(f.Shows(18));
    EXPECT_EQ(f.session->Slider().Position(), 18);
    EXPECT_EQ(f.Canvas().HistoryPosition(), 18);
    EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
    EXPECT_FALSE(f.session->Scrub().Active());
    // A stroke now truncates at 18, as if the drag never happened.
    f.Stroke({{100, 90}});
    EXPECT_EQ(f.doc.Records().GlobCount(), 19);
}

TEST(HistoryScrub, ReleaseLeavesThePositionToPaintFromEveryStart)
{
    // Released behind, on, and ahead of the history position, with the undo base above,
    // below and at the position: the picture is the released position's every time.
    struct Case { int history, undoBase, drag, release; };
    for (const Case c : {Case{36, 36, 4, 4}, Case{12, 12, 30, 30}, Case{18, 6, 18, 18}, Case{36, 0, 2, 30}}) {
        ScrubFixture f;
        f.session->History().ReleaseSlider(c.undoBase);
        f.Canvas().Paint({});
        f.Canvas().CopyToUndoImage();
        f.session->History().ReleaseSlider(c.history);
        f.Canvas().Paint({});
        f.session->Scrub().Drag(c.drag);
        f.Canvas().Paint({});
        f.session->Scrub().Release(c.release);
        f.Canvas().Paint({});
        EXPECT_EQ(f.Canvas().HistoryPosition(), c.release);
        EXPECT_TRUE(f.Shows(c.release)) << c.history << " " << c.undoBase << " " << c.release;
    }
}

TEST(HistoryScrub, OnlyTheLatestPositionIsDrawnFromTheNearestKeyframe)
{
    ScrubFixture f;
    // A keyframe at 20 with a mark of its own shows where a preview started from.
    f.Canvas().Keyframes().SetMinSpacing(1);
    QImage marked = f.pictures[20];
    marked.setPixel(199, 99, qRgb(1, 2, 3));
    ReplayColors colors(f.shapes);
    f.Canvas().ReplayOnto(marked, colors, 0, 0);
    SeedColors(f.doc.Records(), colors, 20);
    f.Canvas().Keyframes().Capture(20, marked, colors, f.doc.Records(), f.shapes);
    ASSERT_EQ(f.Canvas().Keyframes().Count(), 1);

    // No undo image to start from either.
    f.session->History().ReleaseSlider(0);
    f.Canvas().Paint({});
    f.Canvas().CopyToUndoImage();
    f.session->History().ReleaseSlider(36);
    f.Canvas().Paint({});

    f.session->Scrub().Drag(2);
    f.session->Scrub().Drag(30);
    f.session->Scrub().Drag(19); // three moves before a paint: one picture, the last
    f.Canvas().Paint({});
    EXPECT_TRUE(f.Shows(19));
    f.session->Scrub().Cancel(); // on from the picture shown: nearer than any keyframe
    f.Canvas().Paint({});
    EXPECT_TRUE(f.Shows(36));
    f.session->Scrub().Drag(30); // back: from the keyframe below
    f.Canvas().Paint({});
    EXPECT_EQ(f.Canvas().DrawingImage().pixel(199, 99), qRgb(1, 2, 3));
}

} // namespace
