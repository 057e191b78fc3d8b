#include "view/ui/ZoomScroller.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QScrollBar>

ZoomScroller::ZoomScroller(QAbstractScrollArea& area, QSize drawing) : m_area(area), m_drawing(drawing)
{
}

QPoint ZoomScroller::Origin() const
{
    return ScrollValue() + m_offset;
}

QPoint ZoomScroller::ToDrawing(QPoint window) const
{
    return m_zoom.ToDrawing(window + Origin());
}

QPoint ZoomScroller::ToWindow(QPoint drawing) const
{
    return m_zoom.ToContent(drawing) - Origin();
}

QRect ZoomScroller::ToWindow(const QRect& drawingRect) const
{
    return m_zoom.ToContent(drawingRect).translated(-Origin());
}

QRect ZoomScroller::DrawingInWindow() const
{
    return QRect(-Origin(), ShownDrawingSize());
}

// The part of the drawing the window will show once its scroll bars are settled: a bar
// only where the drawing does not fit, and a bar on one side can make the other needed.
// Worked out from the whole window, so bars shown for an earlier, smaller size go away.
QSize ZoomScroller::ViewportSizeOnceSettled() const
{
    const QSize drawing = ShownDrawingSize();
    const QSize full = m_area.maximumViewportSize();
    const int barWidth = m_area.verticalScrollBar()->sizeHint().width();
    const int barHeight = m_area.horizontalScrollBar()->sizeHint().height();
    bool across = drawing.width() > full.width();
    bool down = drawing.height() > full.height();
    if (across && !down)
        down = drawing.height() > full.height() - barHeight;
    if (down && !across)
        across = drawing.width() > full.width() - barWidth;
    return QSize(full.width() - (down ? barWidth : 0), full.height() - (across ? barHeight : 0));
}

void ZoomScroller::UpdateRange()
{
    const QSize drawing = ShownDrawingSize();
    const QSize shown = ViewportSizeOnceSettled();
    QScrollBar* h = m_area.horizontalScrollBar();
    QScrollBar* v = m_area.verticalScrollBar();
    h->setRange(0, m_offset.x() < 0 ? 0 : qMax(0, drawing.width() - shown.width()));
    v->setRange(0, m_offset.y() < 0 ? 0 : qMax(0, drawing.height() - shown.height()));
    h->setPageStep(shown.width());
    v->setPageStep(shown.height());
    h->setSingleStep(16);
    v->setSingleStep(16);
}

void ZoomScroller::ScrollBy(QPoint delta)
{
    ScrollTo(ScrollValue() + delta);
}

// Three steps of the scroll bars' 16 pixels a notch of 120.
void ZoomScroller::ScrollByWheel(QPoint angle, bool across)
{
    const auto pixels = [](int a) { return -a * 48 / 120; };
    if (across)
        ScrollBy(QPoint(pixels(angle.y() != 0 ? angle.y() : angle.x()), 0));
    else
        ScrollBy(QPoint(pixels(angle.x()), pixels(angle.y())));
}

QPoint ZoomScroller::ScrollValue() const
{
    return QPoint(m_area.horizontalScrollBar()->value(), m_area.verticalScrollBar()->value());
}

void ZoomScroller::ScrollTo(QPoint value)
{
    m_area.horizontalScrollBar()->setValue(value.x());
    m_area.verticalScrollBar()->setValue(value.y());
}

QPointF ZoomScroller::Unzoomed(QPoint window) const
{
    const ZoomLevel z = m_zoom.Level();
    const QPointF content = QPointF(window + Origin()) + QPointF(0.5, 0.5);
    return content * z.den / z.num;
}

void ZoomScroller::Pin(QPointF drawing, QPoint window)
{
    const ZoomLevel z = m_zoom.Level();
    const QPointF content = drawing * z.num / z.den;
    ScrollTo(QPoint(int(std::floor(content.x())), int(std::floor(content.y()))) - window - m_offset);
}
