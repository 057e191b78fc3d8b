/*
 * Chooses an image writer from the path's extension, ignoring case, and writes the picture. PNG
 * and BMP are encoded by Qt into memory first and only then handed to `FileReplacement::Write`, so
 * nothing reaches the path unless encoding succeeded. JPEG goes through `WriteJpegFile`, keeping
 * full colour from quality 90 up. Any other extension fails as UnknownKind.
 */
#include "imaging/ImageFileWriter.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QBuffer>

#include "files/FileReplacement.h"

#include "imaging/JpegFile.h"

namespace
{
ImageStatus WriteWithQt(const QString& path, const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture) || !FileReplacement::Write(path, bytes))
        return ImageStatus::Failure(ImageError::CannotWrite);
    return ImageStatus::Success();
}
} // namespace

ImageFileKind ImageFileKindOf(const QString& path)
{
    // The suffix is what follows the last dot, so "a.tar.PNG" gives "png", and a name with no dot
    // gives an empty suffix, which is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ImageFileKind::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return ImageFileKind::Jpeg;
    if (suffix == QLatin1String("bmp"))
        return ImageFileKind::Bmp;
    return ImageFileKind::Unknown;
}

QString ImageSaveFilter()
{
    return QStringLiteral("PNG files (*.png);;JPEG files (*.jpg *.jpeg);;BMP files (*.bmp)");
}

ImageStatus WriteImageFile(const QString& path, const QImage& picture, int quality)
{
    switch (ImageFileKindOf(path)) {
    case ImageFileKind::Png: return WriteWithQt(path, picture, "png");
    case ImageFileKind::Bmp: return WriteWithQt(path, picture, "bmp");
    case ImageFileKind::Jpeg: {
        const ImageStatus status = WriteJpegFile(path, quality, picture, JpegChroma::FullFromQuality90);
        // No picture is told as any other write that failed.
        return status.error == ImageError::NothingToEncode ? ImageStatus::Failure(ImageError::CannotWrite) : status;
    }
    case ImageFileKind::Unknown: break;
    }
    return ImageStatus::Failure(ImageError::UnknownKind);
}
