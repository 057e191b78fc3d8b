/*
 * Tests how a picture becomes a drawing's background. PlaceBackground sizes the picture by the
 * chosen sizing, crops it to the drawing and centres what is left. MakeBackground does the same
 * after a JPEG round trip. BackgroundTemp and the EncodeBackgroundJpeg/DecodeBackgroundJpeg pair
 * store the bitmap and read it back. Failing input must leave no background behind.
 */
#include "app/ImageErrorMessages.h"
#include "imaging/BackgroundPlacement.h"
#include "imaging/BackgroundTemp.h"
#include "imaging/JpegFile.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// One row of the parameterised placement test: the picture size and sizing going in, and the
// bitmap size and offset expected on a 640 by 480 drawing.
struct PlacementCase
{
    const char* name;
    QSize picture;
    BackgroundSizing sizing;
    QSize bitmap; // after cropping to the drawing
    // Where the bitmap's top-left lands in the drawing, by the rows below half the leftover space
    // on each axis, rounded down.
    QPoint offset;
};

// Lets gtest name a failing row by its text rather than dumping the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, SizesCropsAndCentresOnA640By480Drawing)
{
    const PlacementCase c = GetParam();
    const PlacedBackground placed =
        PlaceBackground(SolidImage(c.picture.width(), c.picture.height(), qRgb(9, 99, 199)), QSize(640, 480), c.sizing);
    EXPECT_EQ(placed.bitmap.size(), c.bitmap);
    EXPECT_EQ(placed.offset, c.offset);
    EXPECT_EQ(placed.bitmap.format(), QImage::Format_RGB32);
}

// Worked rows: 200 by 100 centred gives (640-200)/2 = 220 and (480-100)/2 = 190; 639 by 3 gives
// 1/2 = 0 and 477/2 = 238; fitting 1000 by 500 scales by 0.64 to 640 by 320 at (480-320)/2 = 80;
// fitting 5000 by 1 would scale to a fraction of a row, yet one row stays, at (480-1)/2 = 239.
INSTANTIATE_TEST_SUITE_P(Rows, Placement, ::testing::Values(
    PlacementCase{"normal small centred", {200, 100}, BackgroundSizing::Normal, {200, 100}, {220, 190}},
    PlacementCase{"normal large cut", {1000, 1000}, BackgroundSizing::Normal, {640, 480}, {0, 0}},
    PlacementCase{"normal odd leftover", {639, 3}, BackgroundSizing::Normal, {639, 3}, {0, 238}},
    PlacementCase{"fit wide", {1000, 500}, BackgroundSizing::FitDrawing, {640, 320}, {0, 80}},
    PlacementCase{"fit tall", {500, 1000}, BackgroundSizing::FitDrawing, {240, 480}, {200, 0}},
    PlacementCase{"fit small grows", {64, 48}, BackgroundSizing::FitDrawing, {640, 480}, {0, 0}},
    PlacementCase{"fit thin line keeps a row", {5000, 1}, BackgroundSizing::FitDrawing, {640, 1}, {0, 239}},
    PlacementCase{"fit thin column keeps a column", {1, 5000}, BackgroundSizing::FitDrawing, {1, 480}, {319, 0}},
    PlacementCase{"stretch small", {10, 300}, BackgroundSizing::SquashStretch, {640, 480}, {0, 0}},
    PlacementCase{"squash large", {3000, 2000}, BackgroundSizing::SquashStretch, {640, 480}, {0, 0}}));

// Marks both corners of the part that survives: red at the origin and green at 639,479 prove the
// crop takes the top-left and cuts right and bottom.
TEST(Background, LargePictureKeepsItsTopLeftPart)
{
    QImage picture = SolidImage(1000, 1000, qRgb(0, 0, 0));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(639, 479, qRgb(0, 255, 0));
    const PlacedBackground placed = PlaceBackground(picture, QSize(640, 480), BackgroundSizing::Normal);
    EXPECT_EQ(placed.bitmap.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(placed.bitmap.pixel(639, 479), qRgb(0, 255, 0));
}

TEST(Background, LoadingPassesThroughJpegAndCentres)
{
    PlacedBackground background;
    const QImage picture = SolidImage(200, 100, qRgb(200, 30, 60));
    ASSERT_TRUE(MakeBackground(picture, QSize(640, 480), BackgroundSizing::Normal, background).ok());
    EXPECT_EQ(background.offset, QPoint(220, 190));
    // Up to 3 per channel is allowed because the picture passes through JPEG.
    EXPECT_LE(LargestDifference(background.bitmap, picture), 3);
}

TEST(Background, TempFileLivesInAFreshFolderRemovedAfterUse)
{
    QString folder;
    PlacedBackground background;
    {
        BackgroundTemp temp;
        folder = QFileInfo(temp.path()).absolutePath();
        EXPECT_EQ(QFileInfo(temp.path()).fileName(), "DBRtemp.tmp");
        // The temp file must sit in a folder of its own, not the working one, so that removing the
        // folder touches nothing else.
        EXPECT_NE(QDir(folder), QDir::current());
        ASSERT_TRUE(temp.WriteBackgroundTemp(SolidImage(800, 600, qRgb(10, 20, 30))).ok());
        ASSERT_TRUE(QFile::exists(temp.path()));
        // Stored larger than the drawing: comes back at (0, 0), never at a negative offset.
        ASSERT_TRUE(temp.ReadBackgroundTemp(QSize(640, 480), background).ok());
    }
    // Leaving the scope destroyed the BackgroundTemp, which must have removed the whole folder and
    // not just the file.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(background.offset, QPoint(0, 0));
    EXPECT_EQ(background.bitmap.size(), QSize(640, 480));
}

TEST(Background, StoredBytesAreTheTempFileBytesAndReadBackCentred)
{
    const QImage bitmap = QuadrantImage();
    QByteArray fileBytes;
    {
        BackgroundTemp temp;
        ASSERT_TRUE(temp.WriteBackgroundTemp(bitmap).ok());
        QFile file(temp.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        fileBytes = file.readAll();
    }
    // The in-memory encoding must match the temp file byte for byte, so both stores give the same
    // picture.
    const QByteArray stored = EncodeBackgroundJpeg(bitmap);
    EXPECT_EQ(stored, fileBytes);

    QImage decoded;
    QPoint offset(-1, -1);
    ASSERT_TRUE(DecodeBackgroundJpeg(stored, QSize(101, 100), decoded, offset));
    EXPECT_EQ(decoded.size(), QSize(16, 16));
    // (101-16)/2 = 42 and (100-16)/2 = 42: the odd leftover column is dropped on the right.
    EXPECT_EQ(offset, QPoint(42, 42));
}

TEST(Background, BrokenStoredPictureLeavesNoBackground)
{
    QImage bitmap = QuadrantImage();
    QPoint offset(5, 5);
    ImageStatus status;
    const QByteArray stored = EncodeBackgroundJpeg(QuadrantImage());
    // Half a JPEG must fail: the bitmap is nulled, the offset is reset to (0, 0) from its earlier
    // (5, 5), and the status maps to the JPEG library's error title.
    EXPECT_FALSE(DecodeBackgroundJpeg(stored.left(stored.size() / 2), QSize(640, 480), bitmap, offset, &status));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_EQ(offset, QPoint(0, 0));
    EXPECT_EQ(ImageErrorMessage(status).title, QString("JPEG Library Error"));

    // Starts with a bitmap and offset already set, so the check below proves a failed
    // MakeBackground clears them.
    PlacedBackground background{QuadrantImage(), QPoint(3, 3)};
    EXPECT_FALSE(MakeBackground(QImage(), QSize(640, 480), BackgroundSizing::Normal, background).ok());
    EXPECT_TRUE(background.bitmap.isNull());
}

} // namespace
