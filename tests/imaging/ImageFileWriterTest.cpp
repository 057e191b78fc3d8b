#include "app/ImageErrorMessages.h"
#include "imaging/ImageFileWriter.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "imaging/JpegFile.h"

#include <gtest/gtest.h>

namespace
{
QImage Quadrants()
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, x < 20 ? (y < 15 ? qRgb(200, 30, 30) : qRgb(30, 200, 30))
                                        : (y < 15 ? qRgb(30, 30, 200) : qRgb(230, 230, 40)));
    return image;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mean difference per channel: JPEG blurs colour edges, so single pixels may be far off.
double MeanDifference(const QImage& a, const QImage& b)
{
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (3.0 * a.width() * a.height());
}
} // namespace

TEST(ImageFileWriter, EachKindReadsBackAsWritten)
{
    QTemporaryDir dir;
    struct Row { const char* name; double mean; };
    for (const Row& r : {Row{"picture.png", 0}, Row{"picture.BMP", 0}, Row{"picture.jpeg", 6}}) {
        const QString path = dir.filePath(QString::fromLatin1(r.name));
        ASSERT_TRUE(WriteImageFile(path, Quadrants(), 100).ok()) << r.name;
        QImage back;
        if (ImageFileKindOf(path) == ImageFileKind::Jpeg)
            ASSERT_TRUE(ReadJpegFile(path, back).ok());
        else
            back = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), Quadrants().size()) << r.name;
        EXPECT_LE(MeanDifference(back, Quadrants()), r.mean) << r.name;
    }
}

TEST(ImageFileWriter, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    for (const char* name : {"keep.png", "keep.bmp", "keep.jpg"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(WriteImageFile(path, Quadrants(), 90).ok());
        const QByteArray before = Bytes(path);
        const ImageStatus failed = WriteImageFile(path, QImage(), 90);
        EXPECT_FALSE(failed.ok()) << name;
        EXPECT_FALSE(ImageErrorMessage(failed).text.isEmpty()) << name;
        EXPECT_EQ(Bytes(path), before) << name;
    }
    const ImageStatus unknown = WriteImageFile(dir.filePath("picture.gif"), Quadrants(), 90);
    EXPECT_FALSE(unknown.ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("picture.gif")));
}

namespace
{
// The first component's sampling factors as the frame header stores them: 0x11 full colour
// resolution, 0x22 colour halved each way.
int LumaSampling(const QByteArray& jpeg)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    return frame < 0 ? -1 : quint8(jpeg.at(frame + 11));
}

// Columns of red and blue a pixel wide: halving the colour resolution turns them purple.
QImage FineColourStripes()
{
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    return image;
}
} // namespace

// A JPEG the user saves keeps full colour resolution from quality 90 up; below that, and in
// the background stored inside a drawing, the colour stays halved as before.
TEST(ImageFileWriter, JpegFromQuality90UpKeepsFullColourResolution)
{
    QTemporaryDir dir;
    const QImage stripes = FineColourStripes();
    for (const auto& [quality, sampling] : {std::pair{89, 0x22}, std::pair{90, 0x11}, std::pair{100, 0x11}}) {
        SCOPED_TRACE(quality);
        const QString path = dir.filePath(QStringLiteral("q%1.jpg").arg(quality));
        ASSERT_TRUE(WriteImageFile(path, stripes, quality).ok());
        EXPECT_EQ(LumaSampling(Bytes(path)), sampling);
    }
    QImage best;
    ASSERT_TRUE(ReadJpegFile(dir.filePath(QStringLiteral("q100.jpg")), best).ok());
    EXPECT_LT(MeanDifference(best, stripes), 4.0) << "the stripes stay red and blue";

    QByteArray background;
    ASSERT_TRUE(EncodeJpeg(stripes, kBackgroundJpegQuality, background).ok());
    EXPECT_EQ(LumaSampling(background), 0x22) << "stored backgrounds keep their form";
}
