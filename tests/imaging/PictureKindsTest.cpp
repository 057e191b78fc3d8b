/*
 * Tests that ReadPictureFile reads every format Qt can write on this machine, whatever the file is
 * called, and always returns Format_RGB32. It also checks that transparent pixels are laid over
 * the paper colour passed in. Files are made with QImageWriter through Encoded, or with GifOf for
 * GIF, then written to a temporary folder and read back. A format Qt cannot write is reported as a
 * test failure rather than skipped.
 */
#include "app/ImageErrorMessages.h"
#include "imaging/PictureFile.h"
#include "imaging/PictureOverPaper.h"
#include "GifFixture.h"
#include "InkJpeg.h"
#include "PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A quality of -1 leaves the writer at its default. A failed write is recorded as a test failure,
// and the function still returns whatever the buffer holds.
QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << format << " " << writer.errorString().toStdString();
    return bytes;
}

bool MachineWrites(const char* format)
{
    // The answer comes from the installed image plugins, so it depends on the machine the tests
    // run on.
    return QImageWriter::supportedImageFormats().contains(format);
}

// Red opaque on the left, clear on the right, and a half-clear blue band across the bottom.
QImage ClearPartsImage()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgba(250, 10, 10, 255));
    // The blue band is drawn after the red half and covers the full width, so on the left it
    // replaces red with half-clear blue.
    for (int y = 12; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(0, 0, 255, 128));
    return image;
}

// Every kind the machine's Qt writes, under names that are lower, upper or plainly wrong:
// the bytes tell the kind. Lossless kinds come back exactly.
TEST(PictureKinds, EveryReadableKindReadsWhateverItsName)
{
    QTemporaryDir dir;
    const QImage original = QuadrantImage();
    struct Case
    {
        const char* format;
        const char* name;
        int tolerance;
    };
    const Case cases[] = {
        {"png", "picture.png", 0},    {"png", "PICTURE.PNG", 0},   {"png", "png-named.jpg", 0},
        {"gif", "picture.gif", 0},    {"tiff", "picture.tif", 0},  {"tiff", "PICTURE.TIFF", 0},
        {"webp", "picture.webp", 0},  {"ppm", "picture.ppm", 0},   {"jpeg", "photo.jpeg", 4},
        {"jpeg", "PHOTO.JPEG", 4},    {"bmp", "gif-named.gif", 0},
    };
    for (const Case& c : cases) {
        // GIF bytes come from GifOf rather than from Qt, so the GIF case runs even where Qt has no
        // GIF writer.
        if (!MachineWrites(c.format) && QByteArray(c.format) != "gif") {
            ADD_FAILURE() << c.format << " is not written here; scripts/setup.sh installs the image plugins";
            continue;
        }
        // Every writer gets the same quality. For JPEG, the tolerance of 4 still allows for its
        // loss.
        const int quality = 100; // lossless WebP, the best JPEG
        WriteFile(dir.filePath(c.name), QByteArray(c.format) == "gif" ? GifOf(original)
                                                                   : Encoded(original, c.format, quality));
        QImage picture;
        const ImageStatus status = ReadPictureFile(dir.filePath(c.name), picture, kWhitePaper);
        ASSERT_TRUE(status.ok()) << c.name << " " << ImageErrorMessage(status).text.toStdString();
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << c.name;
        if (c.tolerance == 0) {
            // Lossless kinds must match to the last channel value, so the reader may not alter
            // colours while converting to RGB32.
            EXPECT_EQ(LargestDifference(picture, original), 0) << c.name;
            continue;
        }
        // JPEG keeps colour at half resolution: the blocks' inner pixels tell.
        ASSERT_EQ(picture.size(), original.size());
        for (const QPoint inner : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 13), QPoint(13, 13)})
            EXPECT_LE(ColourDistance(picture.pixel(inner), original.pixel(inner)), c.tolerance) << c.name;
    }
}

// Clear parts show the paper they are laid on; half-clear parts mix with it.
TEST(PictureKinds, ClearPartsShowThePaper)
{
    QTemporaryDir dir;
    const QImage clear = ClearPartsImage();
    const QRgb paper = qRgb(0, 200, 100);
    struct Case
    {
        const char* format;
        const char* name;
    };
    for (const Case& c : {Case{"png", "clear.png"}, Case{"webp", "clear.webp"}, Case{"tiff", "clear.tiff"}}) {
        if (!MachineWrites(c.format)) {
            ADD_FAILURE() << c.format << " is not written here";
            continue;
        }
        WriteFile(dir.filePath(c.name), Encoded(clear, c.format, 100));
        // Each file is read twice, over green paper and over white, so a reader that ignored the
        // paper colour would fail one of the two reads.
        for (const QRgb under : {paper, kWhitePaper}) {
            QImage picture;
            ASSERT_TRUE(ReadPictureFile(dir.filePath(c.name), picture, under).ok()) << c.name;
            EXPECT_EQ(picture.format(), QImage::Format_RGB32);
            EXPECT_LE(ColourDistance(picture.pixel(3, 3), qRgb(250, 10, 10)), 1) << c.name;
            EXPECT_LE(ColourDistance(picture.pixel(12, 3), under), 1) << c.name;
            // Alpha 128 mixes half of the paper with half of full blue. Over the green paper (0,
            // 200, 100) this gives (0, 100, 177).
            const QRgb half = qRgb(qRed(under) / 2, qGreen(under) / 2, (255 + qBlue(under)) / 2);
            EXPECT_LE(ColourDistance(picture.pixel(12, 14), half), 2) << c.name;
        }
    }
    // A GIF has one clear colour and no half-clear ones.
    QImage gif = clear;
    // The half-clear band is made fully clear because a GIF keeps only one clear colour. That band
    // must then show the paper exactly.
    for (int y = 12; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            gif.setPixel(x, y, qRgba(0, 0, 0, 0));
    WriteFile(dir.filePath("clear.gif"), GifOf(gif));
    QImage picture;
    ASSERT_TRUE(ReadPictureFile(dir.filePath("clear.gif"), picture, paper).ok());
    EXPECT_EQ(picture.pixel(3, 3), qRgb(250, 10, 10));
    EXPECT_EQ(picture.pixel(12, 14), paper);
}

TEST(PictureKinds, OverPaperKeepsOpaquePicturesAsTheyAre)
{
    const QImage opaque = QuadrantImage();
    // An opaque RGB32 picture comes back unchanged, and an opaque ARGB32 one comes back equal to
    // its RGB32 form. So the paper never shows where alpha is 255, and a null picture stays null.
    EXPECT_EQ(PictureOverPaper(opaque, qRgb(1, 2, 3)), opaque);
    QImage argb = opaque.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(PictureOverPaper(argb, qRgb(1, 2, 3)), opaque);
    EXPECT_TRUE(PictureOverPaper(QImage(), qRgb(1, 2, 3)).isNull());
}

// A print-work JPEG is told by its bytes too, whatever it is called.
TEST(PictureKinds, CmykJpegReadsThroughThePictureReader)
{
    QTemporaryDir dir;
    // The upper-case .JPEG name and the Adobe-marked CMYK bytes together check that this reading
    // path also tells the kind from content.
    WriteFile(dir.filePath("PRINT.JPEG"), InkJpegOf(QuadrantImage(), InkJpegKind::AdobeCmyk));
    QImage picture;
    ASSERT_TRUE(ReadPictureFile(dir.filePath("PRINT.JPEG"), picture, kWhitePaper).ok());
    EXPECT_LE(ColourDistance(picture.pixel(13, 13), qRgb(240, 240, 240)), 6);
}

// Broken files of the new kinds fail with "error reading file." alone, and a file of no
// kind named like a new one is not handed to the JPEG library.
TEST(PictureKinds, BrokenPicturesOfTheNewKindsFail)
{
    QTemporaryDir dir;
    QByteArray png = Encoded(QuadrantImage(), "png");
    // Half a PNG keeps a valid start but loses the rest of its data, unlike the second file, which
    // holds only text.
    png.truncate(png.size() / 2);
    WriteFile(dir.filePath("cut.png"), png);
    WriteFile(dir.filePath("words.png"), "not a picture at all");
    for (const char* name : {"cut.png", "words.png"}) {
        QImage picture = SolidImage(1, 1, 0);
        const ImageStatus status = ReadPictureFile(dir.filePath(name), picture, kWhitePaper);
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_TRUE(picture.isNull()) << name;
        // An empty title means the failure did not come from the JPEG library, which would have
        // set its own title.
        EXPECT_TRUE(ImageErrorMessage(status).title.isEmpty()) << name << " " << ImageErrorMessage(status).text.toStdString();
    }
}

TEST(PictureKinds, TheFilterNamesEveryReadableExtension)
{
    const QStringList suffixes = PictureFileSuffixes();
    for (const char* suffix : {"bmp", "jpg", "jpeg", "png", "gif", "tif", "tiff", "webp"})
        EXPECT_TRUE(suffixes.contains(QLatin1String(suffix))) << suffix;
    const QString filter = PictureFileFilter();
    const QString all = filter.section(QStringLiteral(";;"), 0, 0);
    EXPECT_TRUE(all.startsWith(QLatin1String("All Supported Formats (")));
    for (const QString& suffix : suffixes)
        EXPECT_TRUE(all.contains(QStringLiteral("*.") + suffix + u' ') || all.endsWith(QStringLiteral("*.") + suffix + u')'))
            << suffix.toStdString();
    EXPECT_TRUE(filter.contains(QLatin1String("JPEG files (*.jpg *.jpeg")));
    EXPECT_TRUE(filter.endsWith(QLatin1String("All files (*)")));
}

} // namespace
