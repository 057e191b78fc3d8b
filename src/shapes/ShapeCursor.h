#pragma once

#include <QImage>
#include <QPoint>

// The cursor that shows where a shape's glob will land: the shape's outline, 32 x 32, as
// image and mask the way a cursor wants them (QBitmap-ready, Format_Mono, 1 = black in the
// image; 1 = opaque in the mask) and the hot spot at the glob's centre. Null images until
// built, and for a shape without a bitmap.
class ShapeCursor
{
public:
    // Draws the outline of a bitmap (RGB32) whose top-left pixel colour is transparent.
    // False when the images cannot be made.
    bool Build(const QImage& source);

    const QImage& Image() const { return m_image; }
    const QImage& Mask() const { return m_mask; }
    QPoint HotSpot() const { return m_hotSpot; }

private:
    QImage m_image;
    QImage m_mask;
    QPoint m_hotSpot;
};
