/*
 * Passes background pictures through JPEG at the background quality, either through a file in the
 * object's directory or in memory, then crops the decoded picture to the drawing and centres it.
 * `MakeBackground` places the picture by its sizing, writes it and reads it back, so a new
 * background carries the same JPEG loss as one decoded from stored bytes. The readers clear their
 * output first, so a failure leaves an empty background. `Report` lets callers pass a null status
 * when they need only the result.
 */
#include "imaging/BackgroundTemp.h"

#include "imaging/JpegFile.h"

namespace {

PlacedBackground CentredOnDrawing(const QImage& picture, QSize drawing)
{
    return {CropToDrawing(picture, drawing), CentredBackgroundOffset(picture.size(), drawing)};
}

void Report(ImageStatus* status, ImageStatus value)
{
    if (status)
        *status = std::move(value);
}

} // namespace

BackgroundTemp::BackgroundTemp() = default;

QString BackgroundTemp::path() const
{
    return m_dir.filePath(QStringLiteral("DBRtemp.tmp"));
}

ImageStatus BackgroundTemp::WriteBackgroundTemp(const QImage& background)
{
    // Without a usable directory there is nowhere to write, so this is reported as the JPEG write
    // failing.
    if (!m_dir.isValid())
        return ImageStatus::Failure(ImageError::JpegNotWritten);
    return WriteJpegFile(path(), kBackgroundJpegQuality, background);
}

ImageStatus BackgroundTemp::ReadBackgroundTemp(QSize drawing, PlacedBackground& background) const
{
    background = {};
    QImage picture;
    const ImageStatus status = ReadJpegFile(path(), picture);
    if (status.ok())
        background = CentredOnDrawing(picture, drawing);
    return status;
}

QByteArray EncodeBackgroundJpeg(const QImage& background, ImageStatus* status)
{
    QByteArray bytes;
    Report(status, EncodeJpeg(background, kBackgroundJpegQuality, bytes));
    return bytes;
}

bool DecodeBackgroundJpeg(const QByteArray& bytes, QSize drawing, QImage& bitmap, QPoint& offset,
                          ImageStatus* status)
{
    QImage picture;
    const ImageStatus decoded = DecodeJpeg(bytes, picture);
    const PlacedBackground placed = decoded.ok() ? CentredOnDrawing(picture, drawing) : PlacedBackground{};
    bitmap = placed.bitmap;
    offset = placed.offset;
    Report(status, decoded);
    return decoded.ok();
}

ImageStatus MakeBackground(const QImage& picture, QSize drawing, BackgroundSizing sizing,
                           PlacedBackground& background)
{
    background = {};
    BackgroundTemp temp;
    const ImageStatus written = temp.WriteBackgroundTemp(PlaceBackground(picture, drawing, sizing).bitmap);
    if (!written.ok())
        return written;
    return temp.ReadBackgroundTemp(drawing, background);
}
