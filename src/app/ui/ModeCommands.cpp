/*
 * Registers the drawing-mode commands and applies what each returns to the open windows. AddMode
 * and AddSampling wrap a mode function so that running the command feeds its ModeEffects to
 * ApplyEffects, and the menu update sets enabled and checked. Modes with a settings dialog get a
 * callback that opens it over dialogParent. ApplyEffects moves the pointer for the active view and
 * updates every open view.
 */
#include "app/ui/ModeCommands.h"

#include <QAction>
#include <QCursor>

#include "app/CommandTable.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/CtrlKeyHeld.h"
#include "app/ui/WindowSystem.h"
#include "app/ui/WorkspaceViews.h"
#include "view/DrawingModeCommands.h"
#include "edit/DrawingModes.h"
#include "edit/OneShotModes.h"
#include "view/Sampling.h"
#include "view/ui/CDaubrixView.h"
#include "view/ui/CJitterDlg.h"
#include "view/ui/CLinesDlg.h"
#include "view/ui/CPolarMirrorDlg.h"
#include "view/ui/CSkippingDlg.h"

using enum CommandId;

ModeCommands::ModeCommands(CommandRegistry& registry, const WorkspaceViews& views,
                           DrawingModes& modes, OneShotModes& oneShot, QWidget& dialogParent)
    : m_views(views), m_modes(modes), m_oneShot(oneShot), m_dialogParent(dialogParent)
{
    Register(registry);
}

CtrlKey ModeCommands::Ctrl()
{
    // Read when the command runs, so each invocation sees whether Ctrl is held at that moment.
    return CtrlKeyHeld() ? CtrlKey::Held : CtrlKey::Up;
}

void ModeCommands::AddMode(CommandRegistry& registry, CommandId id,
                           std::function<ModeEffects()> run, std::function<bool()> checked)
{
    // Enabled while a view is active; the check mark is read from the mode state on every update.
    registry.Add(
        id, [this, run] { ApplyEffects(run()); },
        [this, checked](QAction& a) {
            m_views.EnableWhileActive(a);
            a.setChecked(checked());
        });
}

// Sampling needs globs to sample: enabled once the history position is above 0.
void ModeCommands::AddSampling(CommandRegistry& registry, CommandId id, std::function<ModeEffects()> run,
                               std::function<bool()> checked)
{
    registry.Add(
        id, [this, run] { ApplyEffects(run()); },
        [this, checked](QAction& a) {
            const CDaubrixView* v = m_views.Active();
            // Disabled without an active view, or while the history position is 0.
            a.setEnabled(v && v->Session().Canvas().HistoryPosition() > 0);
            a.setChecked(checked());
        });
}

void ModeCommands::Register(CommandRegistry& registry)
{
    DrawingModes& modes = m_modes;
    QWidget* parent = &m_dialogParent;
    // The Ctrl state and a callback that opens the mode's dialog over dialogParent are passed to
    // LinesCommand. Jitter, Skipping and Polar Mirror below follow the same pattern.
    AddMode(registry, Lines, [&modes, parent] { return LinesCommand(modes, Ctrl(),
                                                          [parent](DrawingModes& m) { return CLinesDlg::Ask(m, parent); }); },
         [&modes] { return modes.lines; });
    AddMode(registry, Jitter, [&modes, parent] { return JitterCommand(modes, Ctrl(),
                                                            [parent](DrawingModes& m) { return CJitterDlg::Ask(m, parent); }); },
         [&modes] { return modes.jitter; });
    AddMode(registry, Skipping, [&modes, parent] { return SkippingCommand(modes, Ctrl(),
                                                                [parent](DrawingModes& m) { return CSkippingDlg::Ask(m, parent); }); },
         [&modes] { return modes.skipping; });
    AddMode(registry, PolarMirror, [&modes, parent] { return PolarMirrorCommand(modes, Ctrl(),
                                                                      [parent](DrawingModes& m) { return CPolarMirrorDlg::Ask(m, parent); }); },
         [&modes] { return modes.symmetry.polar; });
    // The mirrors take neither the Ctrl state nor a dialog.
    AddMode(registry, MirrorHorizontal, [&modes] { return MirrorCommand(modes, Mirror::Horizontal); },
         [&modes] { return modes.symmetry.mirrorHorizontal; });
    AddMode(registry, MirrorVertical, [&modes] { return MirrorCommand(modes, Mirror::Vertical); },
         [&modes] { return modes.symmetry.mirrorVertical; });
    AddMode(registry, MirrorBoth, [&modes] { return MirrorCommand(modes, Mirror::Both); },
         [&modes] { return modes.symmetry.mirrorBoth; });
    // Move Center and the two samplings change m_oneShot, and the check mark shows that state.
    AddMode(registry, MoveCenter, [this, &modes] { return MoveCenterCommand(modes, m_oneShot); },
         [this] { return m_oneShot.moveCentre; });
    AddSampling(registry, SampleColor, [this, &modes] { return SampleColorCommand(modes, m_oneShot); },
                [this] { return m_oneShot.sampleColour; });
    AddSampling(registry, SampleShape, [this, &modes] { return SampleShapeCommand(modes, m_oneShot); },
                [this] { return m_oneShot.sampleShape; });
    AddMode(registry, PressureSetsSize, [&modes] {
        // Flipped here directly. The empty effects mean ApplyEffects only calls SymmetryChanged on
        // each view.
        modes.pressureSetsSize = !modes.pressureSetsSize;
        return ModeEffects{};
    }, [&modes] { return modes.pressureSetsSize; });
    // Acts on the active view's session only, and is disabled when there is no active view.
    registry.Add(ResetCenter, [this] {
        if (CDaubrixView* v = m_views.Active())
            ApplyEffects(ResetCenterCommand(v->Session()));
    }, [this](QAction& a) { m_views.EnableWhileActive(a); });
}

void ModeCommands::ApplyEffects(const ModeEffects& effects)
{
    // Where no program may move the pointer, the centre is shown, not pointed at.
    if (effects.movePointerToCentre && WindowSystem::CanMovePointer()) {
        if (CDaubrixView* v = m_views.Active())
            QCursor::setPos(v->viewport()->mapToGlobal(v->ToWindow(v->Session().Centre())));
    }
    // Every open view is updated, not only the active one, since all of them read the same mode
    // state.
    for (CDaubrixView* view : m_views.All()) {
        if (effects.clearLineAnchor)
            view->Session().Strokes().ClearAnchor();
        if (effects.repaintRubberBand)
            view->viewport()->update();
        if (effects.updateCursor)
            view->RefreshCursor();
        // Called for every view after each mode command, whatever flags are set.
        view->SymmetryChanged();
    }
}
