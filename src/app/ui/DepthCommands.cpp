/*
 * Registers Simulate Depth, which is enabled only while the active view's history position is
 * above zero. Running it checks that condition again, lets the replaceable settings dialog fill
 * the kept settings, and asks the session to simulate depth. On success the view is refreshed;
 * when the session declines, a status-bar message explains why.
 */
#include "app/ui/DepthCommands.h"

#include <QAction>
#include <QCoreApplication>

#include "app/CommandTable.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/WorkspaceViews.h"
#include "edit/StatusSink.h"
#include "view/ui/CDaubrixView.h"
#include "view/ui/CSimulateDepthDlg.h"

DepthCommands::DepthCommands(CommandRegistry& registry, const WorkspaceViews& views,
                             QWidget& dialogParent, StatusSink& status)
    : m_views(views), m_dialogParent(dialogParent), m_status(status), m_dialog(&CSimulateDepthDlg::Ask)
{
    registry.Add(
        CommandId::SimulateDepth, [this] { Run(); },
        [this](QAction& a) {
            const CDaubrixView* v = m_views.Active();
            a.setEnabled(v && v->Session().Canvas().HistoryPosition() > 0);
        });
}

void DepthCommands::Run()
{
    CDaubrixView* view = m_views.Active();
    if (!view || view->Session().Canvas().HistoryPosition() == 0)
        return;
    // The same m_settings object is handed to the dialog on every run, so accepted choices carry
    // over to the next run; a false answer leaves the drawing untouched.
    if (!m_dialog(m_settings, &m_dialogParent))
        return;
    if (!view->Session().SimulateDepth(m_settings)) {
        // The last section ends where it starts: there is nothing to shade.
        m_status.SetStatusText(QCoreApplication::translate(
            "DepthCommands", "Simulate Depth: the last section has no globs up to the history position"));
        return;
    }
    view->Refresh();
}
