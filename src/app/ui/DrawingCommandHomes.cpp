/*
 * Builds every command home and palette link for the active drawing window from the main frame and
 * the shared drawing tools, all working through one WorkspaceViews.
 */
#include "app/ui/DrawingCommandHomes.h"

#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"

#include <QStatusBar>

// Members are built in declaration order, so m_views is built first and is ready before every home
// that takes it; moving it lower in the header would hand the other homes an unbuilt
// WorkspaceViews.
DrawingCommandHomes::DrawingCommandHomes(CMainFrame& frame, const DrawingTools& tools)
    : m_views(*frame.Workspace()),
      m_historyLink(frame, m_views, *frame.Workspace()),
      m_viewLink(m_views, *frame.Workspace(), frame, tools.shapes),
      m_edit(frame.Commands().Registry(), m_views, *tools.oneShot, frame),
      m_modes(frame.Commands().Registry(), m_views, tools.modes, *tools.oneShot, frame),
      m_transfers(frame.Commands().Registry(), m_views, *tools.transfers, tools.modes, frame, frame),
      m_drift(frame.Commands().Registry(), m_views, tools.autoChange, tools.shapes, tools.random,
              frame),
      m_depth(frame.Commands().Registry(), m_views, frame, frame),
      m_background(frame.Commands().Registry(), m_views, frame, frame),
      m_import(frame.Commands().Registry(), m_views, frame, frame),
      m_imageSave(frame.Commands().Registry(), m_views, frame),
      m_contextMenu(frame.Commands()),
      m_zoom(frame.Commands().Registry(), m_views, *frame.Workspace(), *frame.statusBar(), tools.modes)
{
}
