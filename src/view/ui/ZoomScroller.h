#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "view/ViewZoom.h"

class QAbstractScrollArea;

// A drawing window's zoom, scrolling and centring offset, and the mapping between window
// points and drawing pixels they make. The scroll bars count zoomed (screen) pixels.
class ZoomScroller
{
public:
    ZoomScroller(QAbstractScrollArea& area, QSize drawing);

    const ViewZoom& Zoom() const { return m_zoom; }
    // The drawing's size on screen at the current level.
    QSize ShownDrawingSize() const { return m_zoom.Shown(m_drawing); }
    QPoint Offset() const { return m_offset; }
    void SetOffset(QPoint offset) { m_offset = offset; }
    // The content point shown at the window's top-left.
    QPoint Origin() const;

    QPoint ToDrawing(QPoint window) const;
    QPoint ToWindow(QPoint drawing) const;
    QRect ToWindow(const QRect& drawingRect) const;
    // The whole drawing, in window coordinates.
    QRect DrawingInWindow() const;

    void UpdateRange();
    // Changes the level; the drawing point under `anchor` (a window point) stays under it
    // once `resized` has let the frame settle the window. False when the level stays.
    template <typename Resized>
    bool ZoomTo(int index, QPoint anchor, Resized resized)
    {
        const QPointF pinned = Unzoomed(anchor);
        if (!m_zoom.SetIndex(index))
            return false;
        resized();
        UpdateRange();
        Pin(pinned, anchor);
        return true;
    }
    void ScrollBy(QPoint delta);
    // A turn of the wheel scrolls down (across with Shift).
    void ScrollByWheel(QPoint angle, bool across);
    QPoint ScrollValue() const;
    void ScrollTo(QPoint value);

private:
    QSize ViewportSizeOnceSettled() const;
    QPointF Unzoomed(QPoint window) const; // the drawing point, in fractions of a pixel
    void Pin(QPointF drawing, QPoint window);

    QAbstractScrollArea& m_area;
    QSize m_drawing;
    ViewZoom m_zoom;
    QPoint m_offset;
};
