/*
 * Runs the Pattern command. Ctrl flips pattern mode; otherwise the dialog may edit the mode and
 * the run colours. Whenever pattern mode ends up on, Lines and Jitter are cleared.
 */
#include "view/PatternModeCommand.h"

#include "edit/DrawingModes.h"

ModeEffects PatternCommand(DrawingModes& modes, RunColors& colors, CtrlKey ctrl, const PatternDialog& dialog)
{
    const bool wasOn = modes.patternMode;
    if (ctrl == CtrlKey::Held)
        modes.patternMode = !modes.patternMode;
    else if (dialog)
        dialog(modes.patternMode, colors);
    ModeEffects effects;
    // The cursor is updated only when the mode really changed, whichever path changed it.
    effects.updateCursor = wasOn != modes.patternMode;
    if (modes.patternMode) {
        effects.repaintRubberBand = modes.lines; // the band goes with Lines
        modes.lines = false;
        modes.jitter = false;
    }
    return effects;
}
