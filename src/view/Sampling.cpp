/*
 * Handles the sample-colour and sample-shape one-shot modes. A press finds the newest glob near
 * the point, among those before the history position. In shape mode it takes that glob's shape as
 * current and applies the shape's colour if it is not already in effect. Otherwise it hands the
 * palettes the colour in effect at that glob or, away from any glob, the drawing image's pixel.
 * Each mode command toggles its own mode and clears the other.
 */
#include "view/Sampling.h"

#include <algorithm>
#include <optional>
#include <cstdlib>

#include "color/ColorConversion.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeCommands.h"
#include "shapes/ShapeTable.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "edit/OneShotModes.h"
#include "edit/PaletteLink.h"

namespace {

constexpr int kHitReach = 8;

// The colour the glob at globIndex is drawn in: its own record, or else the one before it.
std::optional<HsvColor> ColorInEffect(const GlobStore& records, int globIndex)
{
    const auto& items = records.ColorChanges().Items();
    // The colour changes must be sorted by glob index. upper_bound finds the first change after
    // globIndex, and the one before it is the latest at or before it. With changes at globs 0 and
    // 5, glob 4 gets the one at 0 and glob 5 gets its own.
    const auto after = std::upper_bound(items.begin(), items.end(), globIndex,
                                        [](int g, const CColorChange& c) { return g < c.globIndex; });
    if (after == items.begin())
        return std::nullopt;
    return std::prev(after)->Color();
}

void SampleShape(DrawingSession& session, int glob)
{
    ShapeTable& shapes = session.Tools().shapes;
    const GlobStore& records = session.Doc().Records();
    ShapeCommands::TakeSampledShape(shapes, records.GetGlob(glob).shape);
    shapes.Current().RefreshColored();
    if (PaletteLink* palettes = session.Tools().palettes)
        palettes->ShowChosenShape();
    const HsvColor color = shapes.Current().Color();
    // An empty optional compares unequal to any colour, so with no record in effect the shape's
    // colour is always applied.
    if (ColorInEffect(records, session.Canvas().HistoryPosition()) != color)
        session.ApplyCurrentColor(color);
}

// Over the paper (or the background picture) the colour is what the window shows there.
std::optional<HsvColor> ScreenColor(const DrawingSession& session, QPoint p)
{
    const QImage& image = session.Canvas().DrawingImage();
    // A point off the image yields no colour, and nothing is taken.
    if (!image.valid(p))
        return std::nullopt;
    const QRgb pixel = image.pixel(p);
    return RgbToHsvColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void SampleColor(DrawingSession& session, int glob, QPoint p)
{
    PaletteLink* palettes = session.Tools().palettes;
    const std::optional<HsvColor> color =
        glob >= 0 ? ColorInEffect(session.Doc().Records(), glob) : ScreenColor(session, p);
    // A colour is taken only when palettes exist and a colour was found.
    if (palettes && color)
        palettes->TakeSampledColor(*color);
}

// Turning one sampling mode on switches the other off. The other goes only afterwards, so
// the Lines state it put aside is kept rather than saved again.
ModeEffects ToggleSampling(DrawingModes& modes, OneShotModes& oneShot, bool OneShotModes::*mode,
                           bool OneShotModes::*other)
{
    ModeEffects effects = ToggleOneShotMode(modes, oneShot, mode);
    if (oneShot.*mode)
        oneShot.*other = false;
    return effects;
}

} // namespace

ModeEffects SampleColorCommand(DrawingModes& modes, OneShotModes& oneShot)
{
    return ToggleSampling(modes, oneShot, &OneShotModes::sampleColour, &OneShotModes::sampleShape);
}

ModeEffects SampleShapeCommand(DrawingModes& modes, OneShotModes& oneShot)
{
    return ToggleSampling(modes, oneShot, &OneShotModes::sampleShape, &OneShotModes::sampleColour);
}

int HitGlob(const GlobStore& records, int position, QPoint p)
{
    // The search runs from the newest glob backwards, so the glob drawn on top wins. The position
    // is clamped to the glob count. A hit needs both axis distances below 8, so at most 7 pixels.
    for (int i = std::min(position, records.GlobCount()) - 1; i >= 0; --i) {
        const CGlob& glob = records.GetGlob(i);
        if (std::abs(glob.x - p.x()) < kHitReach && std::abs(glob.y - p.y()) < kHitReach)
            return i;
    }
    return -1;
}

ModeEffects SamplePress(DrawingSession& session, QPoint p)
{
    const DrawingTools& tools = session.Tools();
    // Lines is restored and the cursor always updated, whether or not anything is sampled.
    ModeEffects effects = RestoreLines(tools.modes);
    effects.updateCursor = true;
    session.Strokes().SetNoSection();
    const int glob = HitGlob(session.Doc().Records(), session.Canvas().HistoryPosition(), p);
    // Without one-shot modes this falls to colour sampling. In shape mode, a miss does nothing.
    if (tools.oneShot && tools.oneShot->sampleShape) {
        if (glob >= 0)
            SampleShape(session, glob);
    } else {
        SampleColor(session, glob, p);
    }
    return effects;
}
