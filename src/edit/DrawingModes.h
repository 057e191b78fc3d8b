#pragma once

#include "edit/Symmetry.h"

// The drawing modes every drawing window shares; kept between runs as settings.
struct DrawingModes
{
    bool lines = false;
    int lineDensity = 4;    // globs per 24 pixels, 1..8
    bool jitter = true;
    int jitterAmount = 3;   // 1..8
    bool skipping = false;
    int skipValue = 1;      // pointer moves ignored between placements, 1..100
    int skipMultiplier = 1; // 1..10
    bool savedLines = false; // Lines, while a one-shot mode has suspended it
    bool patternMode = false;
    bool pressureSetsSize = false; // a pen's pressure picks each glob's size in the family
    SymmetrySettings symmetry;
    // Mark the centre of symmetry on screen while a mode uses it; the program reads its
    // stored setting (on unless switched off), tools and tests leave it off.
    bool showCentre = false;
};
