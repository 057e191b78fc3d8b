#pragma once

#include <QImage>

// Print-work JPEGs hold ink (cyan, magenta, yellow, black) instead of light. The decoder hands
// their rows over as four bytes a pixel, the size of an RGB32 pixel, so a row is turned into
// light where it lies.
//
// `inverted`: files that carry the Adobe marker (everything Photoshop writes) store 255 - ink.
void CmykRowToRgb32(uchar* row, int width, bool inverted);
