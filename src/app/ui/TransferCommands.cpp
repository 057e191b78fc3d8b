/*
 * Registers Cut, Copy, Paste, Define Pattern and Pattern mode, and runs them on the active view's
 * transfer session with the shared TransferStores. Those stores hold the clipboard, the pattern
 * and the range or colour choice last made for each command. Cut, Copy and Define Pattern go
 * through AskForRun: it asks the run choice, checks that the chosen range holds globs, and
 * otherwise reports it in the status bar. Paste asks its colours before pasting. Pattern lets
 * PatternCommand decide the mode and then applies its effects to every view.
 */
#include "app/ui/TransferCommands.h"

#include <QAction>
#include <QCoreApplication>

#include "app/ui/CommandRegistry.h"
#include "app/ui/CtrlKeyHeld.h"
#include "app/ui/WorkspaceViews.h"
#include "edit/TransferStores.h"
#include "edit/ui/CPatternDlg.h"
#include "edit/ui/CRunChoiceDlg.h"
#include "edit/DrawingModes.h"
#include "view/PatternModeCommand.h"
#include "edit/StatusSink.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

TransferCommands::TransferCommands(CommandRegistry& registry, const WorkspaceViews& views,
                                   TransferStores& stores, DrawingModes& modes, QWidget& dialogParent,
                                   StatusSink& status)
    : m_views(views), m_stores(stores), m_modes(modes), m_dialogParent(dialogParent), m_status(status)
{
    RegisterClipboard(registry);
    RegisterPattern(registry);
}

CDaubrixView* TransferCommands::TakingView() const
{
    CDaubrixView* v = m_views.Active();
    // Null when there is no active view or its session has nothing to take.
    return v && v->Session().Transfers().CanTake() ? v : nullptr;
}

void TransferCommands::ReportNothingTaken(const QString& command)
{
    // The text is the command's name followed by the reason, for example "Cut: the last section
    // has no globs up to the history position".
    m_status.SetStatusText(command + QCoreApplication::translate(
        "TransferCommands", ": the last section has no globs up to the history position"));
}

void TransferCommands::RegisterClipboard(CommandRegistry& registry)
{
    const auto whileTaking = [this](QAction& a) { a.setEnabled(TakingView() != nullptr); };
    registry.Add(Cut, [this] { RunCut(); }, whileTaking);
    registry.Add(Copy, [this] { RunCopy(); }, whileTaking);
    registry.Add(Paste, [this] { RunPaste(); }, [this](QAction& a) {
        // Paste needs only an active view and a non-empty clipboard, not globs to take.
        a.setEnabled(m_views.Active() && !m_stores.clip.IsEmpty());
    });
}

void TransferCommands::RegisterPattern(CommandRegistry& registry)
{
    registry.Add(DefinePattern, [this] { RunDefinePattern(); },
                 [this](QAction& a) { a.setEnabled(TakingView() != nullptr); });
    registry.Add(Pattern, [this] { TogglePattern(); }, [this](QAction& a) {
        a.setEnabled(m_views.Active() && !m_stores.pattern.IsEmpty());
        // The check mark follows the shared pattern mode even while the command is disabled.
        a.setChecked(m_modes.patternMode);
    });
}

// The editor told everyone of the change; the window shows it before the command returns.
void TransferCommands::ShowChange(CDaubrixView& view)
{
    view.Refresh();
}

// Each command checks its rule again as it runs: a key pressed just after the drawing changed
// may reach a command whose button has not caught up yet. The dialog runs the event loop, so
// the view is looked up again after it. Null when there is nothing to take.
CDaubrixView* TransferCommands::AskForRun(const CRunChoiceDlg::Question& question, RunRange& range,
                                          const QString& command)
{
    // The first check skips the dialog when nothing can be taken; cancelling the dialog also gives
    // null.
    if (!TakingView() || !CRunChoiceDlg::Ask(question, range, &m_dialogParent))
        return nullptr;
    CDaubrixView* v = TakingView();
    // A view that is gone after the dialog gives null without a status message; a range without
    // globs gives null with one.
    if (v && !v->Session().Transfers().HasRun(range)) {
        ReportNothingTaken(command);
        return nullptr;
    }
    return v;
}

void TransferCommands::RunCut()
{
    CDaubrixView* v = AskForRun(CRunChoiceDlg::kCut, m_stores.cutRange,
                                QCoreApplication::translate("TransferCommands", "Cut"));
    // Only a cut that reports success changed the drawing, so only then is the window refreshed.
    if (v && v->Session().Transfers().Cut(m_stores.clip, m_stores.cutRange))
        ShowChange(*v);
}

void TransferCommands::RunCopy()
{
    // Copy fills the clipboard without changing the drawing, so no refresh follows.
    if (CDaubrixView* v = AskForRun(CRunChoiceDlg::kCopy, m_stores.copyRange,
                                    QCoreApplication::translate("TransferCommands", "Copy")))
        v->Session().Transfers().Copy(m_stores.clip, m_stores.copyRange);
}

void TransferCommands::RunDefinePattern()
{
    if (CDaubrixView* v = AskForRun(CRunChoiceDlg::kDefinePattern, m_stores.patternRange,
                                    QCoreApplication::translate("TransferCommands", "Define Pattern")))
        v->Session().Transfers().DefinePattern(m_stores.pattern, m_stores.patternRange);
}

void TransferCommands::RunPaste()
{
    // The rule is checked again before the dialog, and the view is looked up again after it, as in
    // AskForRun.
    if (!m_views.Active() || m_stores.clip.IsEmpty()
        || !CRunChoiceDlg::Ask(CRunChoiceDlg::kPaste, m_stores.pasteColors, &m_dialogParent))
        return;
    CDaubrixView* v = m_views.Active();
    // A paste that fails leaves the window as it is.
    if (!v || !v->Session().Transfers().Paste(m_stores.clip, m_stores.pasteColors))
        return;
    ShowChange(*v);
}

void TransferCommands::TogglePattern()
{
    QWidget* parent = &m_dialogParent;
    // The Ctrl key state is passed on to PatternCommand, and the lambda lets it open the pattern
    // dialog under the shared parent.
    const ModeEffects effects = PatternCommand(
        m_modes, m_stores.patternColors, CtrlKeyHeld() ? CtrlKey::Held : CtrlKey::Up,
        [parent](bool& on, RunColors& colors) { return CPatternDlg::Ask(on, colors, parent); });
    // The effects go to every view, because the pattern mode is held in the shared DrawingModes
    // and not in one view.
    for (CDaubrixView* view : m_views.All()) {
        if (effects.updateCursor)
            view->RefreshCursor();
        if (effects.repaintRubberBand)
            view->viewport()->update();
    }
}
