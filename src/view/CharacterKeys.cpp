/*
 * Turns a character key pressed over the drawing into a change of the current shape's colour, size
 * or family, or of a mode parameter, and reports through KeyEffects what the window must do next.
 * CharacterKey tries the colour keys first, in either letter case, then Tab, the size and family
 * keys by exact character, and last the mode keys; a key none of them knows returns empty effects.
 * The table behind DrawingKeys is not derived from these switches, so a new key needs an entry in
 * both.
 */
#include "view/CharacterKeys.h"

#include <algorithm>

#include "shapes/ShapeCommands.h"
#include "shapes/ShapeTable.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "edit/PaletteLink.h"

namespace {

// The order here is the order DrawingKeys hands out.
const DrawingKeyInfo kDrawingKeys[] = {
    {"1", "Hue on by 5 degrees (red towards yellow, green, blue)"},
    {"q", "Hue back by 5 degrees"},
    {"2", "Saturation up by 10 (stronger colour)"},
    {"w", "Saturation down by 10 (greyer colour)"},
    {"3", "Value up by 10 (lighter)"},
    {"e", "Value down by 10 (darker)"},
    {"4", "Polar Mirror: one copy more, up to 50"},
    {"r", "Polar Mirror: one copy fewer, down to 2"},
    {"5", "Jitter: scatter more, up to 8"},
    {"t", "Jitter: scatter less, down to 1"},
    {"6", "Skipping: skip more, up to 10"},
    {"y", "Skipping: skip less, down to 1"},
    {"+=", "The next larger size of the current shape"},
    {"-", "The next smaller size of the current shape"},
    {"]", "The next shape family"},
    {"[", "The previous shape family"},
    {"\t", "Hide the palettes; again: the bars too; again: full screen; again: all back"},
};

// The pending change of one colour key.
struct ColorDelta
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
};

// Sets only the field for the key; for any other key it returns false and leaves the delta as it
// was.
bool ColorKeyDelta(QChar key, ColorDelta& delta)
{
    switch (key.toLower().unicode()) {
    case '1': delta.hue = 5; return true;
    case 'q': delta.hue = -5; return true;
    case '2': delta.saturation = 10; return true;
    case 'w': delta.saturation = -10; return true;
    case '3': delta.value = 10; return true;
    case 'e': delta.value = -10; return true;
    default: return false;
    }
}

// Changes one byte of the colour, clamped; true when it changed.
bool StepByte(std::uint8_t& byte, int delta)
{
    // The sum is made in int before clamping: value 250 plus 10 gives 255 and true, 255 plus 10
    // stays 255 and gives false.
    const auto stepped = std::uint8_t(std::clamp(byte + delta, 0, 255));
    const bool changed = stepped != byte;
    byte = stepped;
    return changed;
}

KeyEffects ApplyColorKey(DrawingSession& session, const ColorDelta& delta, ColorKeyRepaints& repaints)
{
    CShape& shape = session.Tools().shapes.Current();
    HsvColor color = shape.Color();
    if (delta.hue != 0) {
        // Hue wraps at the ends: 360 plus 5 becomes 0 and 0 minus 5 becomes 360, while 355 plus 5
        // stays 360.
        int hue = color.hue + delta.hue;
        repaints.hueSaturation = true;
        if (hue > 360)
            hue = 0;
        if (hue < 0)
            hue = 360;
        color.hue = std::int16_t(hue);
    }
    // Saturation and value ask for a repaint only when the byte really moved, so a key at its
    // limit repaints nothing.
    if (delta.saturation != 0 && StepByte(color.saturation, delta.saturation))
        repaints.hueSaturation = true;
    if (delta.value != 0 && StepByte(color.value, delta.value))
        repaints.value = true;
    // The session records the new colour and the shape takes it; the colours window follows when
    // the palettes are linked.
    session.ApplyCurrentColor(color);
    shape.SetColor(color);
    if (PaletteLink* palettes = session.Tools().palettes)
        palettes->SetColorsWindowColor(color);
    // The repaint flags are only ever set here, so during a stroke they gather in the caller's
    // struct until a key arrives between strokes.
    if (!session.Strokes().InStroke())
        RepaintAfterColorKeys(session.Tools().palettes, repaints);
    KeyEffects effects;
    effects.drawingChanged = true;
    return effects;
}

// The shape just chosen by key is the one to draw with: its colour is recorded from the
// history position on and the window shows its cursor.
KeyEffects ShapeChosen(DrawingSession& session)
{
    session.ApplyCurrentColor(session.Tools().shapes.Current().Color());
    KeyEffects effects;
    effects.updateCursor = true;
    effects.drawingChanged = true;
    return effects;
}

KeyEffects SizeKey(DrawingSession& session, int step)
{
    ShapeTable& shapes = session.Tools().shapes;
    const int size = ShapeCommands::CurrentSize(shapes);
    // A negative size means the current shape has none; sizes stop at 0 and 2, so size 2 with step
    // 1 changes nothing.
    if (size < 0 || size + step < 0 || size + step > 2)
        return {};
    ShapeCommands::SelectSize(shapes, size + step);
    shapes.Current().RefreshColored();
    if (PaletteLink* palettes = session.Tools().palettes)
        palettes->RepaintShapesWindow();
    return ShapeChosen(session);
}

KeyEffects FamilyKey(DrawingSession& session, int direction)
{
    ShapeTable& shapes = session.Tools().shapes;
    // When the family cannot step, nothing changes and no effects are reported.
    if (!ShapeCommands::StepFamily(shapes, direction))
        return {};
    shapes.Current().RefreshColored();
    if (PaletteLink* palettes = session.Tools().palettes)
        palettes->ShowChosenShape();
    return ShapeChosen(session);
}

// Steps a mode parameter within its limits.
void StepWithin(int& setting, int step, int lowest, int highest)
{
    // One step per call whatever the step's size; at a limit the setting stays, so a polar count
    // of 50 with step 1 is still 50.
    if (step > 0 && setting < highest)
        ++setting;
    else if (step < 0 && setting > lowest)
        --setting;
}

KeyEffects ModeKey(DrawingSession& session, QChar key)
{
    DrawingModes& modes = session.Tools().modes;
    KeyEffects effects;
    switch (key.toLower().unicode()) {
    case '4': StepWithin(modes.symmetry.polarCount, 1, 2, 50); break;
    case 'r': StepWithin(modes.symmetry.polarCount, -1, 2, 50); break;
    case '5': StepWithin(modes.jitterAmount, 1, 1, 8); break;
    case 't': StepWithin(modes.jitterAmount, -1, 1, 8); break;
    case '6': StepWithin(modes.skipValue, 1, 1, 10); break;
    case 'y': StepWithin(modes.skipValue, -1, 1, 10); break;
    default: return effects;
    }
    const QChar lower = key.toLower();
    // The rubber band depends on the polar count only, so only those two keys repaint it, and only
    // in Lines mode.
    effects.repaintRubberBand = modes.lines && (lower == '4' || lower == 'r');
    return effects;
}

} // namespace

KeyEffects CharacterKey(DrawingSession& session, QChar key, ColorKeyRepaints& repaints)
{
    ColorDelta delta;
    if (ColorKeyDelta(key, delta))
        return ApplyColorKey(session, delta, repaints);
    // Matched exactly rather than lowered; '+' and '=' both give the larger size.
    switch (key.unicode()) {
    case '\t': {
        KeyEffects effects;
        effects.stepPalettes = true;
        return effects;
    }
    case '+':
    case '=': return SizeKey(session, 1);
    case '-': return SizeKey(session, -1);
    case ']': return FamilyKey(session, 1);
    case '[': return FamilyKey(session, -1);
    default: return ModeKey(session, key);
    }
}

std::span<const DrawingKeyInfo> DrawingKeys()
{
    return kDrawingKeys;
}
