#pragma once

#include <vector>

#include <QImage>
#include <QRect>

#include "view/ViewZoom.h"

// The drawing image area-averaged for a level below 100 %: each pixel the mean of the
// drawing pixels it covers. Kept between paints and brought up to date from the rectangles
// the replay reports, so a stroke costs the pixels it touched, not a whole new picture.
class ReducedPicture
{
public:
    // These drawing pixels changed since the last picture (recorded at any level).
    void Changed(const QRect& drawingRect);
    // The whole drawing image may have changed.
    void ChangedAll();
    // The reduced picture of `drawing` at `level`, with every reported change applied. A
    // change to the image that no rectangle reported rebuilds it whole.
    const QImage& Picture(const QImage& drawing, ZoomLevel level);

    // One area-averaged rectangle of the reduced picture (in its own pixels), from `drawing`.
    static void Average(const QImage& drawing, ZoomLevel level, QImage& reduced, const QRect& rect);

private:
    void Rebuild(const QImage& drawing, ZoomLevel level);

    QImage m_picture;
    ZoomLevel m_level;
    qint64 m_drawingKey = 0;
    std::vector<QRect> m_dirty;
    bool m_allDirty = true;
};
