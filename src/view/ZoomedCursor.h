#pragma once

#include <QImage>
#include <QPoint>

// A shape's outline cursor at a window's magnification, so the outline matches the glob
// the click lays. Cut to the part that shows and grown by whole blocks, no wider or higher
// than the limit. Below 100 % the cursor keeps its own size.
struct ZoomedCursor
{
    static constexpr int kLimit = 128;

    QImage image;
    QImage mask;
    QPoint hotSpot;

    // block: screen pixels per drawing pixel (1 keeps the cursor as it is). The hot spot
    // lands in the middle of its block, where the pointer's drawing pixel lies.
    static ZoomedCursor Grow(const QImage& image, const QImage& mask, QPoint hotSpot, int block);
    // The whole-block factor used for a cursor of `size` pixels at `block`.
    static int Factor(QSize size, int block);
};
