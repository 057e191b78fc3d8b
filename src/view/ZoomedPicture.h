#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "view/ReducedPicture.h"
#include "view/ViewZoom.h"

class QPainter;

// Puts the drawing image on screen at a window's zoom: at 100 % a plain copy, above it
// exact blocks of each drawing pixel, below it the kept area-averaged picture.
class ZoomedPicture
{
public:
    // Copies what `exposed` (window pixels) shows of `drawing`; `origin` is the content
    // point at the window's top-left.
    void Paint(QPainter& painter, const QImage& drawing, const ViewZoom& zoom, QPoint origin,
               const QRect& exposed);

    // The replay changed these drawing pixels, or (ChangedAll) the whole image.
    void Changed(const QRect& drawingRect) { m_reduced.Changed(drawingRect); }
    void ChangedAll() { m_reduced.ChangedAll(); }

    // The content pixels `content` of a magnified drawing, each drawing pixel a block of
    // `block` × `block`, into the top-left of `out` (large enough).
    static void Magnify(const QImage& drawing, int block, const QRect& content, QImage& out);

private:
    QImage m_scratch;
    ReducedPicture m_reduced;
};
