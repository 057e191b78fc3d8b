/*
 * Maps between drawing pixels and content pixels through a fixed table of sixteen levels from 1/16
 * to 32/1. The view keeps an index into it, with 1/1 at index 6. Floor and ceiling divisions keep
 * negative points correct and make rectangles round outward.
 */
#include "view/ViewZoom.h"

#include <cmath>

namespace
{
constexpr ZoomLevel kLevels[] = {{1, 16}, {1, 8}, {1, 4}, {1, 3}, {1, 2}, {2, 3}, {1, 1}, {2, 1},
                                 {3, 1},  {4, 1}, {6, 1}, {8, 1}, {12, 1}, {16, 1}, {24, 1}, {32, 1}};
constexpr int kActual = 6;

// Division that rounds toward minus infinity, for points left of or above the drawing.
int FloorDiv(long long a, long long b)
{
    const long long q = a / b;
    // C++ division truncates toward zero. For -3/2, q is -1; the remainder is non-zero and the
    // signs differ, so the result becomes -2.
    return int((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
}

int CeilDiv(long long a, long long b)
{
    // ceil(a/b) equals -floor(-a/b): for 7/2, -floor(-3.5) gives 4.
    return -FloorDiv(-a, b);
}
// The smallest rectangle that covers every pixel of r scaled by mul / div.
QRect ScaledCovering(const QRect& r, int mul, int div)
{
    if (r.isEmpty())
        return {};
    const int left = FloorDiv(qint64(r.left()) * mul, div);
    const int top = FloorDiv(qint64(r.top()) * mul, div);
    // The end is taken one past the last pixel and then stepped back. At 1/2, drawing pixels 1..2
    // give floor(1/2)=0 to ceil(3/2)=2, which is content pixels 0..1.
    const int right = CeilDiv(qint64(r.right() + 1) * mul, div);
    const int bottom = CeilDiv(qint64(r.bottom() + 1) * mul, div);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
} // namespace

std::span<const ZoomLevel> ViewZoom::Levels()
{
    return kLevels;
}

int ViewZoom::ActualSizeIndex()
{
    return kActual;
}

int ViewZoom::FitIndex(QSize drawing, QSize room)
{
    // The search runs from the largest level down. Index 0 is never tested and is returned when
    // nothing larger fits.
    for (int i = int(std::size(kLevels)) - 1; i > 0; --i) {
        const ZoomLevel z = kLevels[i];
        if (CeilDiv(qint64(drawing.width()) * z.num, z.den) <= room.width() &&
            CeilDiv(qint64(drawing.height()) * z.num, z.den) <= room.height())
            return i;
    }
    return 0;
}

bool ViewZoom::CanZoomIn() const
{
    return m_index + 1 < int(std::size(kLevels));
}

bool ViewZoom::CanZoomOut() const
{
    return m_index > 0;
}

bool ViewZoom::SetIndex(int index)
{
    if (index < 0 || index >= int(std::size(kLevels)) || index == m_index)
        return false;
    m_index = index;
    return true;
}

QString ViewZoom::PercentText() const
{
    const ZoomLevel z = Level();
    // 2/3 rounds from 66.67 to "67%", and 1/3 gives "33%".
    return QStringLiteral("%1%").arg(int(std::lround(100.0 * z.num / z.den)));
}

QSize ViewZoom::Shown(QSize drawing) const
{
    const ZoomLevel z = Level();
    return QSize(CeilDiv(qint64(drawing.width()) * z.num, z.den),
                 CeilDiv(qint64(drawing.height()) * z.num, z.den));
}

QPoint ViewZoom::ToDrawing(QPoint content) const
{
    const ZoomLevel z = Level();
    return QPoint(FloorDiv(qint64(content.x()) * z.den, z.num), FloorDiv(qint64(content.y()) * z.den, z.num));
}

QPoint ViewZoom::ToContent(QPoint drawing) const
{
    const ZoomLevel z = Level();
    // Above 100 % the point moves to the middle of its block: at 4/1, drawing pixel 2 maps to 8 +
    // 2 = 10, and floor(10/4) maps back to 2. At 1/1 and below, half is 0.
    const int half = z.den == 1 ? z.num / 2 : 0;
    return QPoint(FloorDiv(qint64(drawing.x()) * z.num, z.den) + half,
                  FloorDiv(qint64(drawing.y()) * z.num, z.den) + half);
}

QRect ViewZoom::ToContent(const QRect& r) const
{
    const ZoomLevel z = Level();
    return ScaledCovering(r, z.num, z.den);
}

QRect ViewZoom::ToDrawing(const QRect& r) const
{
    const ZoomLevel z = Level();
    return ScaledCovering(r, z.den, z.num);
}
