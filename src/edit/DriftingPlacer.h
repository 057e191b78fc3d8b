#pragma once

#include <functional>

#include <QPoint>

#include "color/HsvColor.h"

class AutoChangeState;
struct AutoChangeCounters;
class CShape;
class GlobRunStore;
class GlobStore;
class RandomGenerator;
class ShapeTable;

// Lays globs as a hand-drawn stroke does: after each glob (or each point of a stroke) the
// colour drift takes one step, and where the colour moved it is recorded at that glob, the
// shape takes it and the Colors window shows it. Strokes, Paste with "Use new colors" and
// imports with "Use new colors" all drift through one placer, on the stroke's counters.
class DriftingPlacer
{
public:
    using ColorShown = std::function<void(const HsvColor&)>;

    DriftingPlacer(GlobStore& records, AutoChangeState& drift, AutoChangeCounters& ticks, RandomGenerator& random,
                   ColorShown shown)
        : m_records(records), m_drift(drift), m_ticks(ticks), m_random(random), m_shown(std::move(shown))
    {
    }

    // One step of the drift for `shape`: when the colour moved, or `always`, the colour is
    // recorded at globIndex, the shape takes it and the Colors window shows it. Returns
    // whether the colour moved.
    bool Step(CShape& shape, int globIndex, bool always = false);

    // Lays a run glob by glob at p (inserted before the globs from p on, or at the end), each
    // in its own shape, the first and each change of shape with its colour recorded. A glob
    // the margin refuses is left out. Returns how many were laid; the current shape stays.
    int LayRun(ShapeTable& shapes, const GlobRunStore& run, int p, QPoint offset);

private:
    GlobStore& m_records;
    AutoChangeState& m_drift;
    AutoChangeCounters& m_ticks;
    RandomGenerator& m_random;
    ColorShown m_shown;
};
