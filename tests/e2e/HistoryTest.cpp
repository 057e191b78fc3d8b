#include <utility>

#include <QImage>
#include <QThread>

#include "RealProgram.h"

namespace
{
// A picture of colour ramps, for imports that make many globs of many colours.
QImage Ramps()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 240, (x + y) * 3 % 256));
    return picture;
}

// Two drawings made by the command line's import: `both` holds two sections, each long
// enough for the history to keep pictures of it; `first` holds the first section alone.
class RealProgramHistoryTest : public RealProgramTest
{
protected:
    void MakeTwoSections()
    {
        const QString picture = ScratchPath(QStringLiteral("ramps.bmp"));
        const QString later = ScratchPath(QStringLiteral("turned.bmp"));
        ASSERT_TRUE(Ramps().save(picture));
        ASSERT_TRUE(Ramps().mirrored(true, true).save(later));
        const QStringList options = {QStringLiteral("--size"), QStringLiteral("640"), QStringLiteral("480"),
                                     QStringLiteral("--globs"), QStringLiteral("10"), QStringLiteral("--fit"),
                                     QStringLiteral("stretch")};
        for (const auto& [from, out] : {std::pair{picture, both}, std::pair{later, both}, std::pair{picture, first}}) {
            const RunResult made = Run(ProgramPath(QStringLiteral("daubrix")),
                                       QStringList{QStringLiteral("--seed"), QStringLiteral("1"),
                                                   QStringLiteral("--import"), from, out} + options);
            ASSERT_TRUE(made.Ok()) << made.err.constData();
        }
    }

    const QString both = ScratchPath(QStringLiteral("both.dbr"));
    const QString first = ScratchPath(QStringLiteral("first.dbr"));
};
} // namespace

// A drawing of two imported sections, each long enough for the history to keep pictures of
// it: the section buttons of the Drawing History window show each section exactly as a
// drawing holding only that section renders.
TEST_F(RealProgramHistoryTest, SectionButtonsShowEachSectionAsTheFileRendersIt)
{
    ASSERT_NO_FATAL_FAILURE(MakeTwoSections());
    ASSERT_GT(Info(first).value(QStringLiteral("globCount")).toInt(), 8192) << "too few globs for keyframes";
    const QImage whole = Export(both);
    const QImage firstSection = Export(first);
    ASSERT_NE(whole, firstSection);

    ASSERT_NO_FATAL_FAILURE(Launch({both}));
    ASSERT_NO_FATAL_FAILURE(WaitForDrawing(both));
    ASSERT_TRUE(WaitForDrawingShown(whole)) << DifferentPixels(DrawingShown(), whole) << " pixels differ at the start";
    const QString history = WaitForWindow(QStringLiteral("^Drawing History$"));
    ASSERT_FALSE(history.isEmpty()) << ShownWindowTitles().join(QLatin1Char(',')).toStdString();
    for (int round = 0; round < 2; ++round) {
        Click(history, {11, 12}); // Previous section
        EXPECT_TRUE(WaitForDrawingShown(firstSection))
            << DifferentPixels(DrawingShown(), firstSection) << " pixels differ from the first section";
        Click(history, {30, 12}); // Next section
        EXPECT_TRUE(WaitForDrawingShown(whole)) << DifferentPixels(DrawingShown(), whole) << " pixels differ from the whole";
    }
}

// Dragging the Drawing History thumb shows the earlier picture while the button is still
// held; Esc puts the whole drawing back, and a release makes the position stick.
TEST_F(RealProgramHistoryTest, DraggingTheHistoryThumbShowsTheEarlierPictureBeforeTheRelease)
{
    ASSERT_NO_FATAL_FAILURE(MakeTwoSections());
    const double firstShare = Info(first).value(QStringLiteral("globCount")).toDouble()
        / Info(both).value(QStringLiteral("globCount")).toDouble();
    const QImage whole = Export(both);
    const QImage firstSection = Export(first);

    ASSERT_NO_FATAL_FAILURE(Launch({both}));
    ASSERT_NO_FATAL_FAILURE(WaitForDrawing(both));
    ASSERT_TRUE(WaitForDrawingShown(whole));
    const QString history = WaitForWindow(QStringLiteral("^Drawing History$"));
    ASSERT_FALSE(history.isEmpty());
    // The slider runs from after the two section buttons to the window's right edge; the
    // thumb starts at the right end, and the end of the first section snaps it.
    const QRect box = WindowRect(history);
    const int left = 48, right = box.width() - 10, y = box.height() / 2;
    const int target = left + int((right - left) * firstShare);
    for (int round = 0; round < 2; ++round) {
        Press(history, {right, y});
        for (int x = right - 10; x > target; x -= 25)
            MoveTo(history, {x, y});
        MoveTo(history, {target, y});
        EXPECT_TRUE(WaitForDrawingShown(firstSection))
            << DifferentPixels(DrawingShown(), firstSection) << " pixels differ from the first section, round " << round;
        if (round == 0) {
            Key({QStringLiteral("Escape")});
            EXPECT_TRUE(WaitForDrawingShown(whole)) << "Esc puts the whole drawing back";
            Release(history, {target, y});
            QThread::msleep(Ms(300));
            EXPECT_EQ(DifferentPixels(DrawingShown(), whole), 0) << "the release after Esc moves nothing";
        } else {
            Release(history, {target, y});
            QThread::msleep(Ms(300));
            EXPECT_EQ(DifferentPixels(DrawingShown(), firstSection), 0) << "the release keeps the position";
        }
    }
}

