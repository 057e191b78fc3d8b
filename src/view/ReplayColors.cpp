/*
 * Draws replayed globs with one pen per shape. ReplayColors chooses each pen's colour: a record's
 * colour if one was set, otherwise the shape's own. ShapePen shades the tones only when a glob
 * reaches the band, and compiles a stamp from the second glob drawn in the same colour. When Pen
 * finds a changed colour, it discards the tones and the stamp.
 */
#include "view/ReplayColors.h"

#include "shapes/ShapeTable.h"

QRect ShapePen::DrawOther(const StampTarget& target, int x, int y)
{
    const ShapeStamper& shape = m_shape->Stamper();
    // A glob outside the band draws nothing; a prepared shape still reports the rectangle it would
    // cover.
    if (!shape.Reaches(target, y))
        return m_shape->IsPrepared() ? shape.Covered(x, y) : QRect();
    // A stamp is compiled for one stride. A target with another stride falls through, and because
    // the toned-draw count is already 2 or more, it recompiles at once.
    if (m_stampReady && m_stamp.stride == target.stride)
        return shape.DrawCompiled(target, x, y, m_stamp, m_tones);
    if (!m_tonesReady) {
        shape.ShadeTones(m_color.hue, m_color.saturation, m_color.value, m_tones);
        m_tonesReady = true;
        m_tonedDraws = 0;
    }
    // The count is reset when the tones are shaded, so the first glob after that draws through the
    // tones and the second compiles the stamp.
    if (++m_tonedDraws < 2)
        return shape.DrawToned(target, x, y, m_tones);
    shape.CompileStamp(m_tones, target.stride, m_stamp);
    m_stampReady = true;
    return shape.DrawCompiled(target, x, y, m_stamp, m_tones);
}

void ReplayColors::Reset()
{
    for (ShapePen& pen : m_pens)
        pen.m_fromRecord = false;
}

void ReplayColors::Reserve()
{
    // The pen list only grows, so pens are never discarded when the table gets smaller.
    if (m_pens.size() < size_t(m_shapes->Count()))
        m_pens.resize(size_t(m_shapes->Count()));
}

ShapePen* ReplayColors::PenOf(int shape)
{
    if (shape < 0 || shape >= m_shapes->Count())
        return nullptr;
    Reserve();
    ShapePen& pen = m_pens[size_t(shape)];
    // The shape pointer is refreshed on every lookup, in case the table entry has moved.
    pen.m_shape = &m_shapes->Shape(shape);
    return &pen;
}

void ReplayColors::Set(int shape, const HsvColor& color)
{
    if (ShapePen* pen = PenOf(shape)) {
        pen->m_fromRecord = true;
        pen->m_recordColor = color;
    }
}

ShapePen* ReplayColors::Pen(int shape)
{
    ShapePen* pen = PenOf(shape);
    if (!pen)
        return nullptr;
    const HsvColor wanted = pen->m_fromRecord ? pen->m_recordColor : pen->m_shape->Color();
    // Only the first use or a different colour clears the cached tones and stamp; the same colour
    // keeps them.
    if (!pen->m_started || pen->m_color != wanted) {
        pen->m_color = wanted;
        pen->m_started = true;
        pen->m_tonesReady = false;
        pen->m_stampReady = false;
    }
    return pen;
}
