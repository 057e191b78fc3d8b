/*
 * Picks a glob size from pen pressure and keeps the colour records needed so each size replays in
 * the current colour.
 */
#include "edit/PressureSizing.h"

#include <algorithm>
#include <vector>

#include "model/GlobStore.h"

int PressureSizing::ShapeFor(const ShapeTable& shapes, float pressure)
{
    const int current = shapes.CurrentIndex();
    if (current < 0 || current >= shapes.Count())
        return current;
    const QString& name = shapes.Shape(current).Name();
    if (name.size() < 3)
        return current;
    const char family = name[0].toLatin1();
    std::vector<int> sizes;
    for (char digit : {'0', '1', '2'}) {
        const int index = shapes.IndexOfShape(family, digit);
        if (index < shapes.Count())
            sizes.push_back(index);
    }
    if (sizes.empty())
        return current;
    const float p = std::clamp(pressure, 0.0f, 1.0f);
    // Three sizes and pressure 0.5 give band 1 (medium); pressure 1.0 gives 3, held to the last
    // band.
    const int band = std::min(int(p * float(sizes.size())), int(sizes.size()) - 1);
    return sizes[size_t(band)];
}

bool PressureSizing::KeepColor(GlobStore& records, int index, int shape, HsvColor current)
{
    if (shape < 0 || shape >= int(m_recorded.size()))
        return true;
    std::optional<HsvColor>& recorded = m_recorded[size_t(shape)];
    if (recorded && *recorded == current)
        return true;
    // A failed store leaves the remembered colour as it was, so the next glob of this shape tries
    // again.
    if (!records.SetColorChange(index, current))
        return false;
    recorded = current;
    return true;
}
