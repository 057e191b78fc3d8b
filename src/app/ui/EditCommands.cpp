/*
 * Registers Undo, Clear and Regenerate for the active drawing view, each with a run action and an
 * update action for its button. Undo and Clear work through the view session's history and then
 * refresh the view. Clear first asks for confirmation and also resets the shared one-shot modes.
 * Regenerate is enabled whenever a view is active.
 */
#include "app/ui/EditCommands.h"

#include <QAction>

#include "app/ui/CommandRegistry.h"
#include "app/ui/UndoMenuText.h"
#include "app/ui/WorkspaceViews.h"
#include "color/ui/CConfirmDlg.h"
#include "edit/UndoLevel.h"
#include "model/CDaubrixDoc.h"
#include "edit/OneShotModes.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

EditCommands::EditCommands(CommandRegistry& registry, const WorkspaceViews& views,
                           OneShotModes& oneShot, QWidget& dialogParent)
    : m_views(views), m_oneShot(oneShot), m_dialogParent(dialogParent)
{
    Register(registry);
}

void EditCommands::Register(CommandRegistry& registry)
{
    registry.Add(
        Undo,
        [this] {
            if (CDaubrixView* v = m_views.Active()) {
                v->Session().History().Undo();
                v->Refresh();
            }
        },
        [this](QAction& a) {
            CDaubrixView* v = m_views.Active();
            a.setEnabled(v && v->Session().History().CanUndo());
            // The label is built even with no active view, from an empty UndoLevel, so the item
            // still has text while it is disabled.
            a.setText(v ? UndoMenuText(v->Session().Undo()) : UndoMenuText(UndoLevel{}));
        });
    registry.Add(
        Clear,
        [this] {
            CDaubrixView* v = m_views.Active();
            if (!v || !CConfirmDlg::Ask(CConfirmDlg::Question::ClearDrawing, &m_dialogParent))
                return;
            v->Session().History().Clear();
            // Assigning a default OneShotModes ends any pending click-once mode together with the
            // cleared drawing.
            m_oneShot = OneShotModes{};
            v->Refresh();
        },
        [this](QAction& a) {
            CDaubrixView* v = m_views.Active();
            a.setEnabled(v && v->Session().History().CanClear());
        });
    registry.Add(
        Regenerate,
        [this] {
            if (CDaubrixView* v = m_views.Active())
                v->Regenerate();
        },
        [this](QAction& a) { m_views.EnableWhileActive(a); });
}
