#include "shapes/ShapeCursor.h"

#include <algorithm>

namespace {

constexpr int kCursorSize = 32;
constexpr int kCursorOffset = 2; // the shape's top-left in the cursor, leaving room for the outline

QImage MakeMonoImage()
{
    QImage image(kCursorSize, kCursorSize, QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

} // namespace

// The outline is a white line one pixel wide around the shape (its neighbours along the axes)
// and a black line outside that (two pixels along the axes); the shape itself and everything
// else is transparent, so the user sees where the glob will land.
bool ShapeCursor::Build(const QImage& source)
{
    m_image = MakeMonoImage();
    m_mask = MakeMonoImage();
    if (m_image.isNull() || m_mask.isNull())
        return false;
    const QRgb background = source.pixel(0, 0);
    auto shapeAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= source.width() || y >= source.height())
            return false;
        return reinterpret_cast<const QRgb*>(source.constScanLine(y))[x] != background;
    };
    for (int cy = 0; cy < kCursorSize; ++cy) {
        for (int cx = 0; cx < kCursorSize; ++cx) {
            const int x = cx - kCursorOffset;
            const int y = cy - kCursorOffset;
            if (shapeAt(x, y))
                continue;
            const bool near = shapeAt(x - 1, y) || shapeAt(x + 1, y) || shapeAt(x, y - 1) || shapeAt(x, y + 1);
            const bool far = shapeAt(x - 2, y) || shapeAt(x + 2, y) || shapeAt(x, y - 2) || shapeAt(x, y + 2);
            if (near) {
                m_mask.setPixel(cx, cy, 1);
            } else if (far) {
                m_mask.setPixel(cx, cy, 1);
                m_image.setPixel(cx, cy, 1);
            }
        }
    }
    const int hotX = std::clamp(source.width() / 2 + kCursorOffset, 0, kCursorSize - 1);
    const int hotY = std::clamp(source.height() / 2 + kCursorOffset, 0, kCursorSize - 1);
    m_hotSpot = QPoint(hotX, hotY);
    return true;
}
