#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "app/ImageErrorMessages.h"
#include "imaging/JpegFile.h"
#include "imaging/PictureFile.h"

namespace
{
// A 24-bit BMP of the given size whose pixels are all black, written sparse: the file is
// large but costs the disk almost nothing.
bool WriteBlackBmp(const QString& path, int width, int height)
{
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 size = 54 + stride * height;
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian(quint32(size), header.data() + 2);
    qToLittleEndian(quint32(54), header.data() + 10);
    qToLittleEndian(quint32(40), header.data() + 14);
    qToLittleEndian(qint32(width), header.data() + 18);
    qToLittleEndian(qint32(height), header.data() + 22);
    qToLittleEndian(quint16(1), header.data() + 26);
    qToLittleEndian(quint16(24), header.data() + 28);
    qToLittleEndian(quint32(stride * height), header.data() + 34);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.resize(size);
}
} // namespace

// A BMP that decodes to more than 128 MB but stays within the program's own limit of 64
// megapixels is read: one limit holds for every picture, the program's.
TEST(LargePicture, ABmpWithinTheProgramsLimitIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    ASSERT_TRUE(WriteBlackBmp(path, 5800, 5800)); // 134 MB as RGB32
    ASSERT_LE(qint64(5800) * 5800, kMaxPicturePixels);
    QImage picture;
    const ImageStatus status = ReadPictureFile(path, picture, kWhitePaper);
    EXPECT_TRUE(status.ok()) << ImageErrorMessage(status).text.toStdString();
    EXPECT_EQ(picture.size(), QSize(5800, 5800));
}
