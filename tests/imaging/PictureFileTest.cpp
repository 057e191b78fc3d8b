/*
 * Tests the packed-DIB builder and the picture-file reader. DistinctImage gives every pixel its
 * own colour, so any error in row order, side order, channel order or padding shows. MakeDib turns
 * that picture into a DIB, and BmpFileOf puts a 14-byte file header in front of it to make a BMP
 * file. ReadPictureFile must then choose its reader from the bytes rather than the file name, and
 * report failures through ImageErrorMessage.
 */
#include "app/ImageErrorMessages.h"
#include "imaging/PackedDib.h"
#include "imaging/PictureFile.h"
#include "PictureFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Five pixels wide (15 bytes of samples, one byte of padding) and different in every pixel,
// so row order, side order, channel order and padding all show.
QImage DistinctImage()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x + 10, 70 * y + 5, 200 - 30 * x));
    return image;
}

QByteArray BmpFileOf(const QByteArray& dib)
{
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dib.size()), file.data() + 2);
    // The pixel data starts right after the 14-byte file header and the 40-byte info header, which
    // holds only for a DIB without a colour table.
    qToLittleEndian<quint32>(14 + 40, file.data() + 10);
    return file + dib;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

quint32 Le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TEST(PackedDib, HeaderAndBottomUpPaddedRows)
{
    const QByteArray dib = MakeDib(DistinctImage());
    // Each 5-pixel row is 15 bytes of samples padded to 16, so three rows after the 40-byte header
    // make 88 bytes.
    ASSERT_EQ(dib.size(), 40 + 16 * 3);
    EXPECT_EQ(Le32(dib, 0), 40u);
    EXPECT_EQ(Le32(dib, 4), 5u);
    EXPECT_EQ(Le32(dib, 8), 3u); // positive: bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(dib.constData() + 14), 24);
    EXPECT_EQ(Le32(dib, 16), 0u); // no compression
    EXPECT_EQ(Le32(dib, 20), 48u);
    // First stored row is the picture's bottom row, its first pixel blue, green, red.
    EXPECT_EQ(quint8(dib[40]), 200);
    EXPECT_EQ(quint8(dib[41]), 145);
    EXPECT_EQ(quint8(dib[42]), 10);
    // The sixteenth byte of the first stored row is padding and must be zero.
    EXPECT_EQ(dib[40 + 15], '\0');
    // A null picture gives an empty DIB rather than a header on its own.
    EXPECT_TRUE(MakeDib(QImage()).isEmpty());
}

// A DIB behind a file header is a BMP file: reading it back must give the very pixels.
TEST(PictureFile, ReadsBmpExactlyAndTellsKindsByContent)
{
    QTemporaryDir dir;
    const QByteArray bmp = BmpFileOf(MakeDib(DistinctImage()));
    const QByteArray jpeg = JpegOf(SolidImage(6, 4, qRgb(0, 0, 255)));
    struct Case
    {
        const char* name;
        const QByteArray* bytes;
    };
    // The BMP bytes and the JPEG bytes each appear under a matching, an upper-case and a
    // misleading extension, so only reading by content passes all six cases.
    const Case cases[] = {
        {"plain.bmp", &bmp}, {"SHOUTED.BMP", &bmp}, {"bmp-named.jpg", &bmp},
        {"photo.jpg", &jpeg}, {"PHOTO.JPG", &jpeg}, {"jpeg-named.bmp", &jpeg},
    };
    for (const Case& c : cases) {
        WriteFile(dir.filePath(c.name), *c.bytes);
        QImage picture;
        const ImageStatus status = ReadPictureFile(dir.filePath(c.name), picture, kWhitePaper);
        ASSERT_TRUE(status.ok()) << c.name << ImageErrorMessage(status).text.toStdString();
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << c.name;
        // Cases are told apart by which array they point to. The BMP must come back exactly, the
        // JPEG within 3.
        const QImage expected = c.bytes == &bmp ? DistinctImage() : SolidImage(6, 4, qRgb(0, 0, 255));
        const int tolerance = c.bytes == &bmp ? 0 : 3;
        EXPECT_LE(LargestDifference(picture, expected), tolerance) << c.name;
    }
}

TEST(PictureFile, UnreadableFilesFailWithTheReadersOwnText)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("broken.bmp"), "BM and then nothing useful");
    WriteFile(dir.filePath("broken.jpg"), "neither kind");
    struct Case
    {
        const char* name;
        QString message;
    };
    // A missing or broken BMP is expected to give an empty text, while a missing file with a .jpg
    // name gives the open-failure text.
    const Case cases[] = {
        {"broken.bmp", QString()},
        {"missing.jpg", QString("Can't open file.")},
        {"missing.bmp", QString()},
    };
    for (const Case& c : cases) {
        QImage picture = SolidImage(1, 1, 0);
        const ImageStatus status = ReadPictureFile(dir.filePath(c.name), picture, kWhitePaper);
        EXPECT_FALSE(status.ok()) << c.name;
        EXPECT_TRUE(picture.isNull()) << c.name;
        EXPECT_EQ(ImageErrorMessage(status).text, c.message) << c.name;
    }
    QImage picture;
    // Bytes of no known kind under a .jpg name are expected to reach the JPEG library, whose title
    // the message then carries.
    const ImageStatus library = ReadPictureFile(dir.filePath("broken.jpg"), picture, kWhitePaper);
    EXPECT_FALSE(library.ok());
    EXPECT_EQ(ImageErrorMessage(library).title, QString("JPEG Library Error"));
}

} // namespace
