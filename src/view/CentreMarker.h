#pragma once

#include <vector>

#include <QLine>
#include <QPoint>
#include <QRect>

#include "edit/Symmetry.h"

// Where the centre of symmetry shows on screen while a mirror or polar mode is on: a small
// cross-hair at the centre, the mirror axes across the drawing, the polar spokes. Drawn over
// the picture by the window, never into the drawing.
struct CentreMarker
{
    static constexpr int kCrossArm = 6;  // window pixels each side of the centre
    static constexpr int kSpoke = 28;    // length of a polar spoke

    // `centre` and `drawing` are in window coordinates; nothing when no symmetry is on.
    static std::vector<QLine> Lines(const SymmetrySettings& s, QPoint centre, const QRect& drawing);
};
