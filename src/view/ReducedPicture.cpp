/*
 * Keeps a reduced copy of the drawing image and patches it instead of rebuilding it. Changed
 * collects dirty drawing rectangles, and ChangedAll, or too many rectangles, marks the whole
 * picture stale. Picture then applies them on the next request by re-averaging only the reduced
 * pixels they touch. A new level, a null picture, or a different image with no rectangles reported
 * triggers a full Rebuild.
 */
#include "view/ReducedPicture.h"

#include <algorithm>

namespace
{
// Beyond this many rectangles one picture is cheaper than the bookkeeping.
constexpr size_t kMaxDirty = 256;

// The drawing pixels [first, end) that reduced pixel `i` covers on one axis.
struct Span
{
    int first;
    int end;
};

// Reduced pixel i covers drawing pixels from floor(i·den/num) up to ceil((i+1)·den/num), clamped
// to the image. At 2/3, pixel 0 covers [0, 2) and pixel 1 covers [1, 3), so drawing pixel 1 feeds
// both.
Span Covered(int i, ZoomLevel z, int limit)
{
    const int first = int(qint64(i) * z.den / z.num);
    const int end = int((qint64(i + 1) * z.den + z.num - 1) / z.num);
    return {std::min(first, limit), std::min(end, limit)};
}
} // namespace

void ReducedPicture::Changed(const QRect& drawingRect)
{
    // Once everything is dirty, single rectangles add nothing; empty rectangles never matter.
    if (m_allDirty || drawingRect.isEmpty())
        return;
    // At the cap the list is dropped and the next Picture call rebuilds everything.
    if (m_dirty.size() >= kMaxDirty)
        return ChangedAll();
    m_dirty.push_back(drawingRect);
}

void ReducedPicture::ChangedAll()
{
    m_allDirty = true;
    m_dirty.clear();
}

const QImage& ReducedPicture::Picture(const QImage& drawing, ZoomLevel level)
{
    const bool sameImage = drawing.cacheKey() == m_drawingKey;
    // A different image with no reported rectangles has changed in ways nobody reported, so it is
    // rebuilt whole. The same image with no rectangles needs nothing.
    const bool stale = m_allDirty || !(level == m_level) || m_picture.isNull() ||
                       (!sameImage && m_dirty.empty());
    if (stale) {
        Rebuild(drawing, level);
    } else {
        const QRect all = m_picture.rect();
        for (const QRect& r : m_dirty) {
            // A reduced pixel may share drawing pixels with its neighbours (2/3): one more each way.
            const QRect covered(QPoint(int(qint64(r.left()) * level.num / level.den) - 1,
                                       int(qint64(r.top()) * level.num / level.den) - 1),
                                QPoint(int(qint64(r.right()) * level.num / level.den) + 1,
                                       int(qint64(r.bottom()) * level.num / level.den) + 1));
            // Clipping keeps the widened rectangle inside the reduced image.
            Average(drawing, level, m_picture, covered & all);
        }
    }
    m_dirty.clear();
    m_drawingKey = drawing.cacheKey();
    return m_picture;
}

void ReducedPicture::Rebuild(const QImage& drawing, ZoomLevel level)
{
    m_level = level;
    // Sizes round up, so a partly covered reduced pixel still exists: a width of 10 at 1/3 gives
    // 4.
    const int w = int((qint64(drawing.width()) * level.num + level.den - 1) / level.den);
    const int h = int((qint64(drawing.height()) * level.num + level.den - 1) / level.den);
    // The buffer is reused when the size is unchanged; Average then overwrites every pixel.
    if (m_picture.size() != QSize(w, h))
        m_picture = QImage(w, h, QImage::Format_RGB32);
    Average(drawing, level, m_picture, m_picture.rect());
    m_allDirty = false;
}

void ReducedPicture::Average(const QImage& drawing, ZoomLevel level, QImage& reduced, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    // Both images are read and written as QRgb scan lines, so both must use 32-bit pixel formats.
    std::vector<Span> columns(size_t(rect.width()));
    for (int x = rect.left(); x <= rect.right(); ++x)
        columns[size_t(x - rect.left())] = Covered(x, level, drawing.width());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const Span rows = Covered(y, level, drawing.height());
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(y)) + rect.left();
        for (const Span& cols : columns) {
            quint32 r = 0, g = 0, b = 0;
            for (int sy = rows.first; sy < rows.end; ++sy) {
                const auto* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(sy));
                for (int sx = cols.first; sx < cols.end; ++sx) {
                    r += qRed(in[sx]);
                    g += qGreen(in[sx]);
                    b += qBlue(in[sx]);
                }
            }
            // The max(1) avoids dividing by zero when clamping leaves an empty span. Adding n/2
            // rounds the mean to the nearest value.
            const quint32 n = quint32(std::max(1, (rows.end - rows.first) * (cols.end - cols.first)));
            *out++ = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
        }
    }
}
