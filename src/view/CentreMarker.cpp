/*
 * Builds the on-screen marker for the centre of symmetry as a list of lines: a cross-hair when any
 * mode is on, a full-height or full-width axis for each mirror direction, and one short spoke per
 * polar copy.
 */
#include "view/CentreMarker.h"

#include <cmath>
#include <numbers>

std::vector<QLine> CentreMarker::Lines(const SymmetrySettings& s, QPoint c, const QRect& drawing)
{
    // mirrorBoth draws both axes.
    const bool across = s.mirrorHorizontal || s.mirrorBoth; // mirrored left-right: a vertical axis
    const bool down = s.mirrorVertical || s.mirrorBoth;
    if (!across && !down && !s.polar)
        return {};
    std::vector<QLine> lines{QLine(c.x() - kCrossArm, c.y(), c.x() + kCrossArm, c.y()),
                             QLine(c.x(), c.y() - kCrossArm, c.x(), c.y() + kCrossArm)};
    if (across)
        lines.emplace_back(c.x(), drawing.top(), c.x(), drawing.bottom());
    if (down)
        lines.emplace_back(drawing.left(), c.y(), drawing.right(), c.y());
    if (s.polar) {
        // At least one spoke, so a zero or negative count cannot divide by zero.
        const int n = std::max(1, s.polarCount);
        for (int k = 0; k < n; ++k) {
            // With 4 copies the spokes lie at 0, 90, 180 and 270 degrees; since window y runs
            // down, growing angles turn clockwise on screen.
            const double t = k * 2 * std::numbers::pi / n;
            // Each spoke starts at the cross-hair's arm length and ends kSpoke from the centre.
            const QPoint inner(c.x() + int(std::lround(std::cos(t) * kCrossArm)),
                               c.y() + int(std::lround(std::sin(t) * kCrossArm)));
            const QPoint outer(c.x() + int(std::lround(std::cos(t) * kSpoke)),
                               c.y() + int(std::lround(std::sin(t) * kSpoke)));
            lines.emplace_back(inner, outer);
        }
    }
    return lines;
}
