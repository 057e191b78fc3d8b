#include <QJsonArray>

#include "RealProgram.h"

namespace
{
QImage Magnified(const QImage& picture, int block)
{
    return picture.scaled(picture.size() * block, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QPoint LastGlob(const QJsonObject& info)
{
    const QJsonArray globs = info.value(QStringLiteral("globs")).toArray();
    if (globs.isEmpty())
        return {-1, -1};
    const QJsonArray g = globs.last().toArray();
    return {g[0].toInt(), g[1].toInt()};
}

int GlobCount(const QJsonObject& info)
{
    return info.value(QStringLiteral("globCount")).toInt(-1);
}
} // namespace

// Ctrl+= doubles the picture; a click then lays its glob at the drawing pixel under the
// pointer, and the window shows the saved drawing at twice its size, glob and all.
TEST_F(RealProgramTest, ZoomInThenAClickLaysTheGlobUnderThePointerShownTwiceAsLarge)
{
    settings[QStringLiteral("Settings/Jitter")] = 0;
    settings[QStringLiteral("Settings/Polar")] = 0;
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QImage before = DrawingShown();
    const int globsBefore = GlobCount(Info(drawingFile));
    Key({QStringLiteral("ctrl+equal")});
    ASSERT_TRUE(WaitForDrawingNot(before)) << "Ctrl+= changed nothing on the screen";
    ASSERT_TRUE(WaitForDrawingSteady());

    const QPoint pointer(101, 83); // in the window, away from the scroll bars
    ClickDrawing(pointer);
    Key({QStringLiteral("ctrl+s")});
    QJsonObject info;
    ASSERT_TRUE(WaitFor(Ms(5000), [&] { return GlobCount(info = Info(drawingFile)) == globsBefore + 1; }, 100))
        << "the click did not add one glob";
    const QPoint glob = LastGlob(info);

    // The pointer lies in the glob pixel's 2 x 2 block: the window shows content from
    // 2 * glob - pointer, give or take the pixel within the block.
    const QImage zoomed = Magnified(Export(drawingFile), 2);
    const QRect around(pointer - QPoint(60, 60), QSize(120, 120));
    ASSERT_TRUE(WaitForDrawingSteady());
    const QImage screen = Screenshot().copy(around.translated(DrawingOnScreen().topLeft()));
    int bestDifference = INT_MAX;
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            const QPoint scroll = glob * 2 + QPoint(dx, dy) - pointer;
            const QImage expected = zoomed.copy(around.translated(scroll));
            bestDifference = std::min(bestDifference, DifferentPixels(screen.convertToFormat(QImage::Format_RGB32), expected));
        }
    EXPECT_EQ(bestDifference, 0) << "glob at " << glob.x() << "," << glob.y()
                                 << ": the window does not show the drawing doubled with that pixel under the pointer";
}

// With Polar Mirror on, View > Show Center marks the centre over the picture; the mark
// follows Move Center and never reaches the exported picture.
TEST_F(RealProgramTest, TheCentreMarkShowsWithPolarOnAndIsNotExported)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QImage plain = DrawingShown();
    const QImage exported = Export(drawingFile);
    ASSERT_EQ(DifferentPixels(plain, exported), 0);

    Menu('v', 'c'); // "Show &Center" shares its letter with "&Clear": the first press picks it
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForDrawingNot(plain)) << "no centre mark appeared";
    ASSERT_TRUE(WaitForDrawingSteady());
    const QImage marked = DrawingShown();
    const QPoint centre((exported.width() - 1) / 2 - 2, (exported.height() - 1) / 2 - 1);
    const QRect nearCentre(centre - QPoint(30, 30), QSize(61, 61));
    const int changed = DifferentPixels(marked, plain);
    EXPECT_EQ(DifferentPixels(marked.copy(nearCentre), plain.copy(nearCentre)), changed)
        << "the mark reaches beyond the centre's surroundings";
    EXPECT_GT(changed, 20) << "the mark is too small to see";
    EXPECT_NE(marked.pixel(centre + QPoint(3, 0)), plain.pixel(centre + QPoint(3, 0)));
    EXPECT_EQ(DifferentPixels(Export(drawingFile), exported), 0) << "the export changed";

    Menu('d', 'm');
    ClickDrawing({100, 100});
    ASSERT_TRUE(WaitForDrawingNot(marked)) << "the mark did not follow Move Center";
    ASSERT_TRUE(WaitForDrawingSteady());
    const QImage moved = DrawingShown();
    const QRect nearNew(QPoint(70, 70), QSize(61, 61));
    EXPECT_EQ(DifferentPixels(moved.copy(nearCentre), plain.copy(nearCentre)), 0) << "the old mark stayed";
    EXPECT_GT(DifferentPixels(moved.copy(nearNew), plain.copy(nearNew)), 20) << "no mark at the new centre";
    EXPECT_EQ(DifferentPixels(moved, plain), DifferentPixels(moved.copy(nearNew), plain.copy(nearNew)));
}
