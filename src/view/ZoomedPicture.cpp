/*
 * Paints the drawing at the window's zoom. The origin turns exposed window pixels into content
 * pixels. At 100 % the image is copied straight; below 100 % the kept ReducedPicture, which
 * Changed feeds, supplies the pixels; above 100 % only the exposed content is magnified into a
 * reused scratch image.
 */
#include "view/ZoomedPicture.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

void ZoomedPicture::Paint(QPainter& painter, const QImage& drawing, const ViewZoom& zoom,
                          QPoint origin, const QRect& exposed)
{
    const QRect wanted = exposed.translated(origin);
    if (zoom.IsActualSize()) {
        const QRect source = wanted & drawing.rect();
        if (!source.isEmpty())
            painter.drawImage(source.topLeft() - origin, drawing, source);
        return;
    }
    if (zoom.Reduces()) {
        const QImage& reduced = m_reduced.Picture(drawing, zoom.Level());
        const QRect source = wanted & reduced.rect();
        if (!source.isEmpty())
            painter.drawImage(source.topLeft() - origin, reduced, source);
        return;
    }
    const QRect content = wanted & QRect(QPoint(0, 0), zoom.Shown(drawing.size()));
    if (content.isEmpty())
        return;
    // The scratch image only grows, so repaints of smaller areas reuse it without reallocating.
    if (m_scratch.width() < content.width() || m_scratch.height() < content.height())
        m_scratch = QImage(std::max(m_scratch.width(), content.width()),
                           std::max(m_scratch.height(), content.height()), QImage::Format_RGB32);
    Magnify(drawing, zoom.BlockSize(), content, m_scratch);
    painter.drawImage(content.topLeft() - origin, m_scratch, QRect(QPoint(0, 0), content.size()));
}

void ZoomedPicture::Magnify(const QImage& drawing, int block, const QRect& content, QImage& out)
{
    const int width = content.width();
    int builtFor = -1;
    for (int y = 0; y < content.height(); ++y) {
        // Dividing the content row by the block size gives the drawing row. All rows of one block
        // are identical, so each one after the first copies the row above; y = 0 never matches -1,
        // so it is always built. At block 4, content rows 8–11 all come from drawing row 2.
        const int sourceRow = (content.top() + y) / block;
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (sourceRow == builtFor) {
            std::memcpy(row, out.constScanLine(y - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        builtFor = sourceRow;
        const auto* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(sourceRow));
        int x = content.left();
        const int right = content.right();
        while (x <= right) {
            const QRgb c = in[x / block];
            // Each run fills up to the end of its block or to the content's right edge. With a
            // left edge of 5 at block 4, pixels 5–7 take drawing column 1 and pixels 8–11 take
            // column 2.
            const int end = std::min(right, (x / block + 1) * block - 1);
            for (; x <= end; ++x)
                *row++ = c;
        }
    }
}
