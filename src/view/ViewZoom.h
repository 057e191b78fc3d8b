#pragma once

#include <span>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// One magnification: a drawing pixel is num/den screen pixels across.
struct ZoomLevel
{
    int num = 1;
    int den = 1;
    friend bool operator==(const ZoomLevel&, const ZoomLevel&) = default;
};

// The magnification of one drawing window and the mapping between drawing pixels and the
// window's content pixels (the zoomed picture, before scrolling). At 100 % and above a
// drawing pixel is an exact block of screen pixels; below, a screen pixel covers several
// drawing pixels.
class ViewZoom
{
public:
    static std::span<const ZoomLevel> Levels();
    static int ActualSizeIndex();
    // The largest level at which a drawing of `drawing` pixels fits within `room` (the
    // smallest level when none does).
    static int FitIndex(QSize drawing, QSize room);

    int Index() const { return m_index; }
    ZoomLevel Level() const { return Levels()[size_t(m_index)]; }
    bool IsActualSize() const { return m_index == ActualSizeIndex(); }
    bool Reduces() const { return Level().den > 1; }
    // Screen pixels per drawing pixel at 100 % and above (1 below).
    int BlockSize() const { return Level().num; }
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // Returns false (and keeps the level) when the index is out of range or unchanged.
    bool SetIndex(int index);

    // "200%", "33%": the level as the status bar shows it.
    QString PercentText() const;

    // The drawing's size on screen; a partly covered screen pixel still shows.
    QSize Shown(QSize drawing) const;
    // The drawing pixel under a content point (negative and beyond the drawing too).
    QPoint ToDrawing(QPoint content) const;
    // The content point of a drawing pixel: the middle of its block, so that it maps back.
    QPoint ToContent(QPoint drawing) const;
    // The content pixels that show any part of a rectangle of drawing pixels.
    QRect ToContent(const QRect& drawingRect) const;
    // The drawing pixels that any of a rectangle of content pixels shows.
    QRect ToDrawing(const QRect& contentRect) const;

private:
    int m_index = ActualSizeIndex();
};
