/*
 * Turns the colour drift into colour records as globs are laid, one at a time through Step or as a
 * whole run through LayRun.
 */
#include "edit/DriftingPlacer.h"

#include "color/AutoChange.h"
#include "model/GlobRunStore.h"
#include "model/GlobStore.h"
#include "shapes/CShape.h"
#include "shapes/ShapeTable.h"

bool DriftingPlacer::Step(CShape& shape, int globIndex, bool always)
{
    const HsvColor now = shape.Color();
    int hue = now.hue, saturation = now.saturation, value = now.value;
    // StepAutoChange works on plain ints and reports whether the colour moved; the values are
    // narrowed back below.
    const bool drifted = StepAutoChange(m_drift, m_ticks, hue, saturation, value, m_random);
    if (!drifted && !always)
        return false;
    const HsvColor color{std::int16_t(hue), std::uint8_t(saturation), std::uint8_t(value)};
    m_records.SetColorChange(globIndex, color);
    shape.SetColor(color);
    if (m_shown)
        m_shown(color);
    return drifted;
}

int DriftingPlacer::LayRun(ShapeTable& shapes, const GlobRunStore& run, int p, QPoint offset)
{
    // Decided once, before any glob is laid. Appending keeps p + laid equal to the count, and
    // inserting at p + laid keeps the run's order.
    const bool atEnd = p == m_records.GlobCount();
    const int shapeBefore = shapes.CurrentIndex();
    int laid = 0;
    int lastShape = -1;
    for (const CGlob& g : run.Globs()) {
        if (g.shape >= shapes.Count())
            continue;
        shapes.SetCurrentIndex(g.shape);
        const int at = p + laid;
        const bool placed = atEnd ? m_records.AppendGlob(g.x + offset.x(), g.y + offset.y())
                                  : m_records.InsertGlob(at, g.x + offset.x(), g.y + offset.y());
        if (!placed)
            continue;
        // The first glob laid, and each change of shape, get their colour recorded even when the
        // drift did not move.
        Step(shapes.Current(), at, laid == 0 || g.shape != lastShape);
        lastShape = g.shape;
        ++laid;
    }
    shapes.SetCurrentIndex(shapeBefore);
    return laid;
}
