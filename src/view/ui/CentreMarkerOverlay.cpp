/*
 * Keeps the centre mark's lines from the last paint, so a move repaints only the areas of the old
 * and new lines, which are then painted in two passes.
 */
#include "view/ui/CentreMarkerOverlay.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace
{
QRegion LinesRegion(const std::vector<QLine>& lines)
{
    QRegion region;
    for (const QLine& l : lines)
        region += QRect(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1);
    return region;
}
} // namespace

void CentreMarkerOverlay::Follow(QWidget& port, std::vector<QLine> now)
{
    if (now == m_lines)
        return;
    port.update(LinesRegion(m_lines) + LinesRegion(now));
    m_lines = std::move(now);
}

// Dark under light dashes: visible on any colour, and lines that cross do not cancel out.
void CentreMarkerOverlay::Paint(QPainter& painter, std::vector<QLine> now)
{
    m_lines = std::move(now);
    if (m_lines.empty())
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLines(m_lines.data(), int(m_lines.size()));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawLines(m_lines.data(), int(m_lines.size()));
}
