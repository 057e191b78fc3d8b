/*
 * Turns the canvas's background picture into JPEG bytes and back: encoding keeps the last result
 * keyed by the QImage cacheKey, so repeat writes of an unchanged picture reuse the bytes, and
 * decoding sets the picture only when it succeeds.
 */
#include "view/CanvasBackgroundHost.h"

#include "imaging/BackgroundTemp.h"
#include "view/DrawingCanvas.h"

QByteArray CanvasBackgroundHost::EncodeBackgroundJpeg()
{
    const QImage& picture = m_canvas.Background();
    if (picture.isNull())
        return {};
    // cacheKey changes whenever the picture is replaced or altered, so a changed background is
    // always encoded afresh.
    if (m_encoded.isEmpty() || m_encodedKey != picture.cacheKey()) {
        m_encoded = ::EncodeBackgroundJpeg(picture);
        m_encodedKey = picture.cacheKey();
    }
    return m_encoded;
}

ImageStatus CanvasBackgroundHost::DecodeBackgroundJpeg(const QByteArray& jpeg)
{
    QImage bitmap;
    QPoint offset;
    ImageStatus status;
    if (::DecodeBackgroundJpeg(jpeg, m_canvas.Size(), bitmap, offset, &status))
        m_canvas.SetBackground(bitmap, offset);
    return status;
}
