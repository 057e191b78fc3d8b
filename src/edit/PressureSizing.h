#pragma once

#include <array>
#include <optional>

#include "color/HsvColor.h"
#include "shapes/ShapeTable.h"

class GlobStore;

// "Pressure Sets Size": a pen's pressure picks, for each glob, a size of the current shape's
// family, and the glob is drawn in the current colour like any other, so the drawing's
// records stay ordinary globs and colour changes.
class PressureSizing
{
public:
    // The shape of the current family for this pressure (0..1): the family's sizes, smallest
    // first, share the pressure range evenly (with all three: below 1/3 small, below 2/3
    // medium, else large).
    static int ShapeFor(const ShapeTable& shapes, float pressure);

    // A stroke began: which colour the replay holds for each shape is not known yet.
    void StrokeStarted() { m_recorded.fill(std::nullopt); }
    // Glob `index` of `shape` was added: records `current` there unless the replay already
    // draws the shape in it. False when the record could not be stored.
    bool KeepColor(GlobStore& records, int index, int shape, HsvColor current);

private:
    std::array<std::optional<HsvColor>, ShapeTable::kMaxShapes> m_recorded;
};
