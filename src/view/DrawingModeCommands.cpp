/*
 * Turns the drawing-mode commands into changes of a DrawingModes value and returns ModeEffects
 * telling the window what to redo: the cursor, the rubber band, the line anchor or the pointer. A
 * toggle either flips its flag directly when Ctrl is held or hands the whole modes value to a
 * dialog. While a one-shot mode such as moving the centre is on, Lines is put aside in savedLines
 * and forced off, and RestoreLines brings it back when a press or a cancel ends the one-shot.
 * Turning a mirror on clears the other mirrors and polar, and turning polar on clears the mirrors.
 */
#include "view/DrawingModeCommands.h"

#include <algorithm>

#include "model/CDaubrixDoc.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "edit/OneShotModes.h"

namespace {

// With Ctrl held the flag just flips; otherwise the dialog, if one is given, edits the modes
// itself, and an empty dialog leaves everything as it was.
void ToggleOrAsk(bool& mode, DrawingModes& modes, CtrlKey ctrl, const ModeDialog& dialog)
{
    if (ctrl == CtrlKey::Held)
        mode = !mode;
    else if (dialog)
        dialog(modes);
}

// Lines, Jitter and Skipping each take over from pattern drawing when they end up on.
ModeEffects EndPatternModeIf(bool modeOn, DrawingModes& modes)
{
    ModeEffects effects;
    if (modeOn && modes.patternMode) {
        modes.patternMode = false;
        effects.updateCursor = true;
    }
    return effects;
}

void SwitchMirrorsOff(SymmetrySettings& s)
{
    s.mirrorHorizontal = false;
    s.mirrorVertical = false;
    s.mirrorBoth = false;
}

// Returns a reference so the caller can flip the chosen flag in place; Both, and any value the
// switch does not name, fall through to mirrorBoth.
bool& MirrorSetting(SymmetrySettings& s, Mirror which)
{
    switch (which) {
    case Mirror::Horizontal: return s.mirrorHorizontal;
    case Mirror::Vertical: return s.mirrorVertical;
    case Mirror::Both: break;
    }
    return s.mirrorBoth;
}

// Symmetry and centre commands redraw the band whenever Lines shows one.
ModeEffects BandFollowsSymmetry(const DrawingModes& modes)
{
    ModeEffects effects;
    effects.repaintRubberBand = modes.lines;
    return effects;
}

} // namespace

// Lines comes back as it was before the one-shot began, and the band is repainted only when Lines
// comes back on.
ModeEffects RestoreLines(DrawingModes& modes)
{
    modes.lines = modes.savedLines;
    ModeEffects effects;
    effects.repaintRubberBand = modes.lines;
    return effects;
}

// The band repaint is taken from Lines before the toggle, so a band that was showing gets redrawn.
// For example, with Lines on and no one-shot active, turning moveCentre on saves true in
// savedLines and turns Lines off; turning moveCentre off again leaves Lines off until RestoreLines
// runs.
ModeEffects ToggleOneShotMode(DrawingModes& modes, OneShotModes& oneShot, bool OneShotModes::*mode)
{
    ModeEffects effects = BandFollowsSymmetry(modes);
    effects.updateCursor = true;
    if (oneShot.*mode) {
        oneShot.*mode = false; // Lines stays off, as documented for the commands
        return effects;
    }
    // Another one-shot mode may already have put Lines aside; saving again would lose it.
    if (!oneShot.AnyOn())
        modes.savedLines = modes.lines;
    modes.lines = false;
    oneShot.*mode = true;
    return effects;
}

// A Lines that has just turned on clears the line anchor so the first line starts fresh, and one
// that has just turned off repaints to erase its band. For example, Lines off with Ctrl held gives
// lines true, clearLineAnchor true and repaintRubberBand false.
ModeEffects LinesCommand(DrawingModes& modes, CtrlKey ctrl, const ModeDialog& dialog)
{
    const bool wasOn = modes.lines;
    ToggleOrAsk(modes.lines, modes, ctrl, dialog);
    ModeEffects effects = EndPatternModeIf(modes.lines, modes);
    effects.clearLineAnchor = !wasOn && modes.lines;
    effects.repaintRubberBand = wasOn && !modes.lines;
    return effects;
}

ModeEffects JitterCommand(DrawingModes& modes, CtrlKey ctrl, const ModeDialog& dialog)
{
    ToggleOrAsk(modes.jitter, modes, ctrl, dialog);
    return EndPatternModeIf(modes.jitter, modes);
}

ModeEffects SkippingCommand(DrawingModes& modes, CtrlKey ctrl, const ModeDialog& dialog)
{
    ToggleOrAsk(modes.skipping, modes, ctrl, dialog);
    return EndPatternModeIf(modes.skipping, modes);
}

// For example, turning Vertical on while Horizontal is on leaves only Vertical on, with polar off.
// Turning a mirror off touches no other setting.
ModeEffects MirrorCommand(DrawingModes& modes, Mirror which)
{
    SymmetrySettings& s = modes.symmetry;
    bool& mirror = MirrorSetting(s, which);
    const bool on = !mirror;
    if (on) {
        SwitchMirrorsOff(s);
        s.polar = false;
    }
    mirror = on;
    return BandFollowsSymmetry(modes);
}

// A dialog may change more than polar; any mirrors left on while polar ends up off stay as they
// are.
ModeEffects PolarMirrorCommand(DrawingModes& modes, CtrlKey ctrl, const ModeDialog& dialog)
{
    ToggleOrAsk(modes.symmetry.polar, modes, ctrl, dialog);
    if (modes.symmetry.polar)
        SwitchMirrorsOff(modes.symmetry);
    return BandFollowsSymmetry(modes);
}

ModeEffects MoveCenterCommand(DrawingModes& modes, OneShotModes& oneShot)
{
    ModeEffects effects = ToggleOneShotMode(modes, oneShot, &OneShotModes::moveCentre);
    // The pointer moves only when the mode has just turned on, not when it has turned off.
    effects.movePointerToCentre = oneShot.moveCentre;
    return effects;
}

// The press sets the centre, and Lines returns to what it was before the one-shot mode began.
ModeEffects MoveCenterPress(DrawingSession& session, QPoint p)
{
    session.MoveCentre(p);
    return RestoreLines(session.Tools().modes);
}

ModeEffects CancelOneShotMode(DrawingModes& modes, OneShotModes& oneShot)
{
    // When EndFirst reports that nothing ended, the modes are left alone and an empty ModeEffects
    // is returned.
    if (!oneShot.EndFirst())
        return {};
    ModeEffects effects = RestoreLines(modes);
    effects.updateCursor = true;
    return effects;
}

ModeEffects ResetCenterCommand(DrawingSession& session)
{
    // The band repaint is read from Lines before the centre is reset.
    const ModeEffects effects = BandFollowsSymmetry(session.Tools().modes);
    session.ResetCenter();
    return effects;
}

// Each line's corners are put in order, so a line drawn right to left still gives a valid
// rectangle. For example, (10,5)-(3,8) becomes (3,5)-(10,8), which is widened to (2,4)-(11,9).
// With no lines the result is a null rectangle.
QRect RubberBandArea(const StrokeEngine& strokes)
{
    QRect area;
    for (const QLine& line : strokes.RubberBandLines()) {
        const QPoint topLeft(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
        const QPoint bottomRight(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()));
        area |= QRect(topLeft, bottomRight);
    }
    // One pixel of slack for the pen's width at either end.
    return area.isNull() ? QRect() : area.adjusted(-1, -1, 1, 1);
}
