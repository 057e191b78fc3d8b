#pragma once

#include <span>

#include <QChar>

#include "edit/ColorKeyRepaints.h"

class DrawingSession;

// What the drawing window does after a character key.
struct KeyEffects
{
    bool stepPalettes = false;      // Tab: the frame steps its palette-visibility cycle
    bool updateCursor = false;      // the current shape changed
    bool repaintRubberBand = false; // the polar count changed while Lines shows a band
    bool drawingChanged = false;    // a colour record was added (the editor tells the window)
};

// The drawing window's character keys (Esc is the window's own): colour, size, family and
// mode parameters change while drawing. Keys not listed do nothing.
KeyEffects CharacterKey(DrawingSession& session, QChar key, ColorKeyRepaints& repaints);

// One row of the drawing window's key list, as the manual shows it: the characters that do it
// (a letter in either case) and what it does.
struct DrawingKeyInfo
{
    const char* keys; // the characters, "+=" for two keys of one row; "\t" is Tab
    const char* does;
};

// Every character key CharacterKey answers, in the order the manual lists them.
std::span<const DrawingKeyInfo> DrawingKeys();
