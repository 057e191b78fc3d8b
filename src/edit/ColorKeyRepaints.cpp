/*
 * Without a palette link it returns at once and leaves the flags set; otherwise it always repaints
 * Shapes, repaints Colors only when a flag is set, then clears both flags.
 */
#include "edit/ColorKeyRepaints.h"

#include "edit/PaletteLink.h"

void RepaintAfterColorKeys(PaletteLink* palettes, ColorKeyRepaints& repaints)
{
    if (!palettes)
        return;
    palettes->RepaintShapesWindow();
    if (repaints.Any())
        palettes->RepaintColorsWindow();
    repaints = {};
}
