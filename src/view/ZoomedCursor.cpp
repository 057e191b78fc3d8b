#include "view/ZoomedCursor.h"

#include <algorithm>

int ZoomedCursor::Factor(QSize size, int block)
{
    const int side = std::max({size.width(), size.height(), 1});
    return std::clamp(std::min(block, kLimit / side), 1, std::max(block, 1));
}

ZoomedCursor ZoomedCursor::Grow(const QImage& image, const QImage& mask, QPoint hotSpot, int block)
{
    const int f = Factor(image.size(), block);
    if (f == 1)
        return {image, mask, hotSpot};
    const QSize grown = image.size() * f;
    return {image.scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            mask.scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            QPoint(hotSpot.x() * f + f / 2, hotSpot.y() * f + f / 2)};
}
