/*
 * Keeps a shape's bitmap and builds its stamper, cursor and coloured copy once in Prepare. It then
 * keeps that copy in step with the shape's own colour. A colour set before Prepare is only
 * remembered, and the pending flag makes RefreshColored repaint it once the shape is prepared.
 */
#include "shapes/CShape.h"

#include <utility>

CShape::CShape(QString name, QImage bitmap)
    : m_name(std::move(name))
{
    // A null bitmap leaves m_source null, so HasBitmap is false and the shape draws nothing.
    if (!bitmap.isNull())
        m_source = bitmap.convertToFormat(QImage::Format_RGB32);
}

bool CShape::Prepare()
{
    if (m_prepared)
        return true;
    if (!HasBitmap()) {
        m_stamper.Build(m_source);
        m_prepared = true;
        return true;
    }
    if (!m_cursor.Build(m_source))
        return false;
    // The coloured copy starts as the file's own pixels on black.
    m_colored = QImage(m_source.size(), QImage::Format_RGB32);
    if (m_colored.isNull())
        return false;
    m_colored.fill(qRgb(0, 0, 0));
    m_stamper.Build(m_source);
    m_stamper.StampOfSource(m_source, m_stamp);
    m_stamper.CopyInto(m_stamp, m_colored);
    m_prepared = true;
    return true;
}

void CShape::Recolor(int hue, int saturation, int value)
{
    if (!m_prepared || !HasBitmap())
        return;
    m_stamper.PaintStamp(hue, saturation, value, m_stamp);
    m_stamper.CopyInto(m_stamp, m_colored);
}

void CShape::SetColor(const HsvColor& color)
{
    m_color = color;
    Recolor(color.hue, color.saturation, color.value);
    // Recolor does nothing before Prepare, so the repaint stays pending until RefreshColored runs
    // on a prepared shape.
    m_recolorPending = !m_prepared;
}

void CShape::SetColorLater(const HsvColor& color)
{
    m_color = color;
    m_recolorPending = true;
}

void CShape::RefreshColored()
{
    if (!m_recolorPending || !m_prepared)
        return;
    Recolor(m_color.hue, m_color.saturation, m_color.value);
    m_recolorPending = false;
}
