/*
 * Enlarges a shape's outline cursor for a zoomed window. It crops the image and mask to the mask's
 * set pixels plus the hot spot, then scales both by a whole factor that keeps the larger side
 * within kLimit. The hot spot moves to the middle of its block.
 */
#include "view/ZoomedCursor.h"

#include <algorithm>

int ZoomedCursor::Factor(QSize size, int block)
{
    const int side = std::max({size.width(), size.height(), 1});
    // A side of 40 at block 4 gives 128/40 = 3, so the factor is 3. A side over 128 gives 0, which
    // is raised to 1.
    return std::clamp(std::min(block, kLimit / side), 1, std::max(block, 1));
}

namespace
{
// The part of the cursor that shows (and its hot spot): the limit applies to that alone.
QRect ShownPart(const QImage& mask, QPoint hotSpot)
{
    QRect shown(hotSpot, QSize(1, 1));
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixelIndex(x, y) != 0)
                shown |= QRect(x, y, 1, 1);
    // Clipping to the mask drops a hot spot that lies outside it.
    return shown & mask.rect();
}
} // namespace

ZoomedCursor ZoomedCursor::Grow(const QImage& image, const QImage& mask, QPoint hotSpot, int block)
{
    if (block <= 1 || mask.isNull())
        return {image, mask, hotSpot};
    const QRect part = ShownPart(mask, hotSpot);
    const int f = Factor(part.size(), block);
    const QSize grown = part.size() * f;
    const QPoint hot = hotSpot - part.topLeft();
    return {image.copy(part).scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            mask.copy(part).scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            QPoint(hot.x() * f + f / 2, hot.y() * f + f / 2)};
}
