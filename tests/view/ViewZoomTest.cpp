/*
 * Tests the zoom levels and the view pieces built on them. ViewZoom holds an index into sixteen
 * fixed num/den ratios and maps points and rectangles between drawing and content coordinates.
 * ZoomedPicture magnifies a drawing, and ReducedPicture averages it, keeping a reduced image that
 * it updates from reported change rectangles. ZoomedCursor enlarges a mono cursor, and
 * CentreMarker produces the symmetry guide lines. The tests pin the level list and its labels,
 * round trips at every level, the choice of fit level, and that incremental updates equal a fresh
 * computation.
 */
#include "view/ViewZoom.h"

#include <gtest/gtest.h>

#include "view/CentreMarker.h"
#include "view/ReducedPicture.h"
#include "view/ZoomedCursor.h"
#include "view/ZoomedPicture.h"

namespace
{
// SetIndex returns false for an index outside 0 to 15; this helper ignores the result.
ViewZoom At(int index)
{
    ViewZoom z;
    z.SetIndex(index);
    return z;
}

// A picture whose every pixel differs from its neighbours.
QImage Noise(QSize size)
{
    // Each channel mixes x and y with different factors, so no pixel equals its neighbours and any
    // misplaced pixel shows.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 91) & 255, (x ^ y) & 255));
    return image;
}

TEST(ViewZoom, TheLevelsRunFromOneSixteenthToThirtyTwoWithActualSizeBetween)
{
    const auto levels = ViewZoom::Levels();
    // Sixteen levels run from 1/16 up to 32/1, with 1/1 at ActualSizeIndex.
    ASSERT_EQ(levels.size(), 16u);
    EXPECT_EQ(levels.front(), (ZoomLevel{1, 16}));
    EXPECT_EQ(levels.back(), (ZoomLevel{32, 1}));
    EXPECT_EQ(levels[size_t(ViewZoom::ActualSizeIndex())], (ZoomLevel{1, 1}));
    // Labels are rounded whole percentages, so 1/16 shows as "6%" and the 2/3 level at index 5 as
    // "67%".
    const char* texts[] = {"6%", "13%", "25%", "33%", "50%", "67%", "100%", "200%",
                           "300%", "400%", "600%", "800%", "1200%", "1600%", "2400%", "3200%"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(At(i).PercentText(), QLatin1String(texts[i]));
    ViewZoom z = At(0);
    EXPECT_FALSE(z.CanZoomOut());
    // Out-of-range indices are refused on both ends, and the index stays at 0.
    EXPECT_FALSE(z.SetIndex(-1));
    EXPECT_FALSE(At(15).CanZoomIn());
    EXPECT_FALSE(z.SetIndex(16));
    EXPECT_EQ(z.Index(), 0);
}

// At every level: a drawing pixel's content point maps back to it, its block is what the
// rectangle mapping says, and a point anywhere in a block (negative too) maps to its pixel.
TEST(ViewZoom, EveryLevelMapsDrawingPixelsAndContentPointsBothWays)
{
    for (int i = 0; i < int(ViewZoom::Levels().size()); ++i) {
        const ViewZoom z = At(i);
        const ZoomLevel l = z.Level();
        SCOPED_TRACE(z.PercentText().toStdString());
        // The negative point checks flooring: at 2/1, pixel -3 covers content -6 and -5, so
        // ToDrawing(-5) must give -3 where truncating -5 / 2 would give -2.
        for (const QPoint d : {QPoint(0, 0), QPoint(5, 7), QPoint(2047, 2047), QPoint(-3, -1), QPoint(48, 96)}) {
            const QRect block = z.ToContent(QRect(d, QSize(1, 1)));
            ASSERT_FALSE(block.isEmpty());
            EXPECT_TRUE(block.contains(z.ToContent(d)));
            // Only whole magnifications make each drawing pixel an exact num x num block; at
            // reducing levels several pixels share one content pixel.
            if (l.den == 1) {
                EXPECT_EQ(block.size(), QSize(l.num, l.num));
                EXPECT_EQ(z.ToDrawing(z.ToContent(d)), d);
                EXPECT_EQ(z.ToDrawing(block.topLeft()), d);
                EXPECT_EQ(z.ToDrawing(block.bottomRight()), d);
                EXPECT_EQ(z.ToDrawing(block.topLeft() - QPoint(1, 1)), d - QPoint(1, 1));
            }
            // Every drawing pixel a content rectangle shows lies in its drawing rectangle.
            EXPECT_TRUE(z.ToDrawing(block).contains(d));
        }
        // Shown rounds up: at 1/3, 2048 becomes (2048 + 2) / 3 = 683.
        EXPECT_EQ(z.Shown(QSize(2048, 1000)),
                  QSize((2048 * l.num + l.den - 1) / l.den, (1000 * l.num + l.den - 1) / l.den));
    }
}

TEST(ViewZoom, ReducingLevelsPutSeveralDrawingPixelsInOneScreenPixel)
{
    // At 1/2, each content pixel covers two drawing pixels, so 10 maps to 20.
    EXPECT_EQ(At(4).ToDrawing(QPoint(10, 11)), QPoint(20, 22)); // 1/2
    EXPECT_EQ(At(5).ToDrawing(QPoint(3, 4)), QPoint(4, 6));     // 2/3: 3 * 1.5, 4 * 1.5
    // At 1/16, content pixel -1 covers drawing pixels -16 to -1, so the mapping floors to -16.
    EXPECT_EQ(At(0).ToDrawing(QPoint(-1, 0)), QPoint(-16, 0));
    // At 1/16, 31 / 16 floors to 1 and 32 / 16 to 2.
    EXPECT_EQ(At(0).ToContent(QPoint(31, 32)), QPoint(1, 2));
    // At 1/2, drawing pixel 3 falls in content pixel 1 and pixel 4 in content pixel 2, so the
    // two-pixel rectangle still spans two content pixels.
    EXPECT_EQ(At(4).ToContent(QRect(3, 3, 2, 2)), QRect(1, 1, 2, 2));
}

TEST(ViewZoom, FitPicksTheLargestLevelThatShowsTheWholeDrawing)
{
    // 1/2 would show 2048 as 1024 rows, more than 1000, while 1/3 gives 683 and fits.
    EXPECT_EQ(ViewZoom::Levels()[size_t(ViewZoom::FitIndex({2048, 2048}, {1600, 1000}))], (ZoomLevel{1, 3}));
    EXPECT_EQ(ViewZoom::Levels()[size_t(ViewZoom::FitIndex({640, 480}, {640, 480}))], (ZoomLevel{1, 1}));
    // At 8 the 100 pixels take 800, which fits the height of 1000; at the next level up they would
    // take 1200.
    EXPECT_EQ(ViewZoom::Levels()[size_t(ViewZoom::FitIndex({100, 100}, {1600, 1000}))], (ZoomLevel{8, 1}));
    // When no level fits, FitIndex falls back to the smallest, index 0.
    EXPECT_EQ(ViewZoom::FitIndex({2048, 2048}, {10, 10}), 0);
}

TEST(ZoomedPicture, MagnifyingMakesEachDrawingPixelAnExactBlock)
{
    const QImage drawing = Noise({40, 30});
    for (int block : {2, 3, 8}) {
        // The left 5 and top 7 are not multiples of 2, 3 or 8, so the first row and column are
        // partial blocks.
        const QRect content(5, 7, 50, 41); // starts inside a block
        QImage out(content.size(), QImage::Format_RGB32);
        ZoomedPicture::Magnify(drawing, block, content, out);
        for (int y = 0; y < content.height(); ++y)
            for (int x = 0; x < content.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), drawing.pixel((content.left() + x) / block, (content.top() + y) / block))
                    << "block " << block << " at " << x << "," << y;
    }
}

TEST(ReducedPicture, EachPixelIsTheMeanOfTheDrawingPixelsItCovers)
{
    QImage drawing(4, 2, QImage::Format_RGB32);
    const QRgb a = qRgb(0, 100, 255), b = qRgb(100, 0, 1);
    for (int x = 0; x < 4; ++x) {
        drawing.setPixel(x, 0, x % 2 ? b : a);
        drawing.setPixel(x, 1, a);
    }
    ReducedPicture reduced;
    const QImage& half = reduced.Picture(drawing, {1, 2});
    ASSERT_EQ(half.size(), QSize(2, 1));
    // Column 0 holds a, b, a and a: red (100) / 4 = 25, green (300) / 4 = 75, blue (766) / 4 =
    // 191.5, which rounds to 192.
    EXPECT_EQ(half.pixel(0, 0), qRgb(25, 75, 192)); // three a, one b, rounded
    const QImage& sixteenth = reduced.Picture(drawing, {1, 16});
    // A 4 x 2 drawing at 1/16 still gives one pixel. It averages all eight pixels: red 200 / 8 =
    // 25, green 600 / 8 = 75, blue 1532 / 8 = 191.5, which rounds to 192.
    ASSERT_EQ(sixteenth.size(), QSize(1, 1)); // a partly covered pixel still shows
    EXPECT_EQ(sixteenth.pixel(0, 0), qRgb(25, 75, 192));
}

// A stroke changes a few pixels: the kept picture takes them from the reported rectangles
// and ends as a fresh reduction would; an unreported change rebuilds it whole.
TEST(ReducedPicture, FollowsReportedRectanglesAndNoticesUnreportedChanges)
{
    // These levels include 2/3 and 1/16, whose blocks do not line up with the edges of a 97 x 61
    // drawing.
    for (const ZoomLevel level : {ZoomLevel{1, 2}, ZoomLevel{2, 3}, ZoomLevel{1, 3}, ZoomLevel{1, 16}}) {
        QImage drawing = Noise({97, 61});
        ReducedPicture kept;
        kept.Picture(drawing, level);
        const QRect stroke(30, 20, 9, 7);
        drawing.fill(Qt::white); // changes everywhere, but only the stroke is reported below...
        QImage expected = Noise({97, 61});
        for (int y = stroke.top(); y <= stroke.bottom(); ++y)
            for (int x = stroke.left(); x <= stroke.right(); ++x)
                expected.setPixel(x, y, qRgb(255, 255, 255));
        drawing = expected; // ...so the image holds just the stroke's change
        kept.Changed(stroke);
        ReducedPicture fresh;
        EXPECT_EQ(kept.Picture(drawing, level), fresh.Picture(drawing, level)) << level.num << "/" << level.den;

        // No Changed call follows, so Picture itself must notice the change for the kept image to
        // match a fresh reduction.
        drawing.setPixel(0, 0, qRgb(1, 2, 3)); // not reported
        ReducedPicture again;
        EXPECT_EQ(kept.Picture(drawing, level), again.Picture(drawing, level)) << level.num << "/" << level.den;
    }
}

TEST(ZoomedCursor, GrowsTheShownPartByWholeBlocksUpToTheLimitWithTheHotSpotInItsBlock)
{
    QImage image(32, 32, QImage::Format_Mono);
    image.fill(0);
    QImage mask = image;
    // The outline covers x 8 to 23 and y 10 to 25, and the hot spot (13, 16) lies inside it.
    for (int y = 10; y < 26; ++y)
        for (int x = 8; x < 24; ++x)
            mask.setPixel(x, y, 1); // a 16 x 16 outline
    image.setPixel(13, 16, 1);
    const QPoint hot(13, 16);
    const ZoomedCursor same = ZoomedCursor::Grow(image, mask, hot, 1);
    EXPECT_EQ(same.hotSpot, hot);
    EXPECT_EQ(same.image.size(), QSize(32, 32));
    const ZoomedCursor x4 = ZoomedCursor::Grow(image, mask, hot, 4);
    EXPECT_EQ(x4.image.size(), QSize(64, 64));
    // The grown image starts at the outline's corner, so the hot spot sits at (5, 6) blocks in,
    // plus half a 4-pixel block: (22, 26).
    EXPECT_EQ(x4.hotSpot, QPoint((13 - 8) * 4 + 2, (16 - 10) * 4 + 2));
    EXPECT_EQ(x4.image.pixelIndex(x4.hotSpot), 1);
    const ZoomedCursor capped = ZoomedCursor::Grow(image, mask, hot, 32);
    // The outline is 16 pixels, and 16 * 8 = 128, so growth stops at eight times here.
    EXPECT_EQ(capped.image.size(), QSize(128, 128)); // 8 times, not 32
    EXPECT_EQ(capped.hotSpot, QPoint(5 * 8 + 4, 6 * 8 + 4));
    // The crop starts at the outline's corner, whose mask pixel is set.
    EXPECT_EQ(capped.mask.pixelIndex(0, 0), 1);
}

TEST(CentreMarker, ShowsTheAxesOfTheMirrorsAndTheSpokesOfPolar)
{
    const QRect drawing(0, 0, 640, 480);
    const QPoint c(317, 238);
    SymmetrySettings none;
    none.polar = false;
    // With polar off and no mirror set, there is nothing to mark.
    EXPECT_TRUE(CentreMarker::Lines(none, c, drawing).empty());

    SymmetrySettings across = none;
    across.mirrorHorizontal = true;
    const auto acrossLines = CentreMarker::Lines(across, c, drawing);
    // The first two lines are the cross-hair at the centre.
    ASSERT_EQ(acrossLines.size(), 3u); // cross-hair and a vertical axis through the centre
    EXPECT_EQ(acrossLines[2], QLine(317, 0, 317, 479));

    SymmetrySettings both = none;
    both.mirrorBoth = true;
    EXPECT_EQ(CentreMarker::Lines(both, c, drawing).size(), 4u);

    SymmetrySettings polar;
    polar.polarCount = 7;
    const auto spokes = CentreMarker::Lines(polar, c, drawing);
    // The two cross-hair lines come first, then one spoke for each of the seven polar copies.
    ASSERT_EQ(spokes.size(), 2u + 7u);
    // The first spoke runs from the centre along +x for kSpoke pixels.
    EXPECT_EQ(spokes[2].p2(), c + QPoint(CentreMarker::kSpoke, 0));
}
} // namespace
