#pragma once

#include "BenchShapes.h"
#include "color/AutoChange.h"
#include "color/RandomGenerator.h"
#include "edit/DrawingModes.h"
#include "edit/DrawingTools.h"

// What a benchmark's drawing sessions share, as the program's windows do: the program's
// shapes, the modes, the drift (off) and a seeded random generator.
struct BenchTools
{
    DrawingTools Tools() { return DrawingTools{BenchShapes(), modes, drift, random, nullptr}; }

    // The heaviest common pointer move: Jitter at 8 with polar symmetry of 50 copies, the
    // first medium shape current.
    void PolarJitter()
    {
        modes.jitter = true;
        modes.jitterAmount = 8;
        modes.symmetry.polar = true;
        modes.symmetry.polarCount = 50;
        BenchShapes().SetCurrentIndex(BenchShapes().SelectByPosition(0));
    }

    DrawingModes modes;
    AutoChangeState drift;
    RandomGenerator random{1};
};
