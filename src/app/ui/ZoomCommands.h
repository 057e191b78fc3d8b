#pragma once

#include <QObject>

class CChildFrame;
class CDaubrixView;
class CommandRegistry;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class WorkspaceViews;
struct DrawingModes;

// The View menu's zoom commands for the active drawing window, its status-bar pane
// showing the level ("200%"), and Show Center.
class ZoomCommands final : public QObject
{
    Q_OBJECT

public:
    ZoomCommands(CommandRegistry& registry, const WorkspaceViews& views, QMdiArea& workspace,
                 QStatusBar& statusBar, DrawingModes& modes);

private:
    void Register(CommandRegistry& registry);
    void Step(int levels);
    void ZoomToIndex(int index);
    void Fit();
    void ToggleShowCenter();
    void ViewActivated(QMdiSubWindow* window);
    void ShowLevel(CDaubrixView* view);

    const WorkspaceViews& m_views;
    DrawingModes& m_modes;
    QLabel* m_pane = nullptr;
};
