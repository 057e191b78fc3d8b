/*
 * Builds and runs the main window. The constructor makes the command actions, palette list,
 * workspace, drawing windows, bars, screen stages and menus, then the command families, which
 * register into the shared command registry before the menus are installed; later parts take
 * references to earlier ones, so the order matters. Activating a drawing window or changing the
 * set of windows reinstalls the menus, retitles the frame and refreshes every command, and an
 * application-wide event filter refreshes commands and bar locks as well. Closing records
 * placement and bar state first, then lets the drawing windows refuse.
 */
#include "app/ui/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMimeData>

#include "app/CommandIcons.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/CommandRefresh.h"
#include "app/ui/WindowSystem.h"
#include "app/ui/DrawingWindows.h"
#include "app/ui/FileCommands.h"
#include "app/ui/FrameBars.h"
#include "app/ui/FrameMenus.h"
#include "app/ui/HelpCommands.h"
#include "app/ui/MovieCommands.h"
#include "app/ui/PaletteToggleCommands.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/ScreenStages.h"
#include "app/ui/ViewCommands.h"
#include "app/ui/WindowCommands.h"

namespace
{
// Only local file URLs count; other URLs in the drop are passed over.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}
} // namespace

CMainFrame::CMainFrame(FrameContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context))
{
    // Default hooks are filled before any part reads the context.
    m_context.UseDefaultHooks();
    setWindowTitle(QStringLiteral("Daubrix"));
    setWindowIcon(QIcon(QPixmap::fromImage(CommandIcons::PaintProgramIcon(64))));
    setAcceptDrops(true);
    m_commands = new CommandActions(this);
    m_palettes = new PaletteList(m_context.settings, this);
    m_workspace = new QMdiArea;
    m_workspace->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_workspace);
    m_drawings = new DrawingWindows(m_context, *m_workspace, *this);
    m_bars = new FrameBars(*this, *m_commands);
    m_stages = std::make_unique<ScreenStages>(*this, m_bars->All(), *m_palettes);
    m_menus = new FrameMenus(*this, *m_commands, m_context.documents.Recent(),
                             [this](const QString& path) { m_drawings->OpenDrawing(path); });
    CreateCommandHomes();
    InstallMenus();
    m_bars->RestoreState();
    // A change to any document retitles its windows and the frame.
    m_context.documents.SetListener([this](DocumentManager::Drawing& drawing) {
        m_drawings->ShowTitles(drawing);
        ShowFrameTitle();
    });
    connect(m_drawings, &DrawingWindows::WindowsChanged, this, &CMainFrame::OnWindowActivated);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &CMainFrame::OnWindowActivated);
    // The filter is parented to the frame, so the frame owns it.
    qApp->installEventFilter(new CommandRefresh(
        [this] {
            m_commands->UpdateAll();
            m_bars->RefreshLocks();
        },
        this));
}

CMainFrame::~CMainFrame()
{
    // The listener and signal connections are cut first, so nothing calls back into the frame
    // while its members go.
    m_context.documents.SetListener({});
    m_drawings->disconnect(this);
    m_workspace->disconnect(this);
}

void CMainFrame::CreateCommandHomes()
{
    CommandRegistry& registry = m_commands->Registry();
    m_fileCommands = std::make_unique<FileCommands>(registry, *m_drawings, m_context, *this);
    // Print commands share the file commands' printer, so file commands are made first.
    m_printCommands = std::make_unique<PrintCommands>(registry, *m_drawings, m_context,
                                                      m_fileCommands->Printer(), *this);
    m_movieCommands = std::make_unique<MovieCommands>(registry, *m_drawings, *this, *this);
    m_viewCommands = std::make_unique<ViewCommands>(registry, *this, *m_bars->Toolbar1(),
                                                    *m_bars->Toolbar2(), *m_stages);
    m_paletteToggles = std::make_unique<PaletteToggleCommands>(registry, *m_palettes);
    m_windowCommands =
        std::make_unique<WindowCommands>(registry, *m_drawings, *m_workspace, m_context, *this);
    m_helpCommands = std::make_unique<HelpCommands>(registry, m_context, *this);
}

QMenu* CMainFrame::HelpMenu() const
{
    return m_menus->HelpMenu();
}

void CMainFrame::InstallMenus()
{
    // The menus installed depend on whether any drawing window is open.
    m_menus->Install(!m_workspace->subWindowList().isEmpty());
}

QToolBar* CMainFrame::Toolbar1() const
{
    return m_bars->Toolbar1();
}

QToolBar* CMainFrame::Toolbar2() const
{
    return m_bars->Toolbar2();
}

void CMainFrame::RegisterPalette(const PaletteRegistration& palette)
{
    m_palettes->Register(palette);
    m_commands->Update(palette.commandId); // its toggle comes on
}

// ---- screen stages ----

void CMainFrame::CycleScreenMode()
{
    m_stages->Cycle();
}

void CMainFrame::ToggleFullScreen()
{
    m_stages->ToggleFullScreen();
}

int CMainFrame::ScreenStage() const
{
    return m_stages->Stage();
}

// ---- status bar ----

void CMainFrame::ShowProgress(int percent)
{
    m_bars->ShowProgress(percent);
}

void CMainFrame::SetWaitCursor(bool waiting)
{
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CMainFrame::ClearProgress()
{
    m_bars->ClearProgress();
}

void CMainFrame::SetPaneText(int pane, const QString& text)
{
    m_bars->SetPaneText(pane, text);
}

QString CMainFrame::PaneText(int pane) const
{
    return m_bars->PaneText(pane);
}

// ---- placement and closing ----

void CMainFrame::ApplyPlacement()
{
    const AppSettings& s = m_context.settings;
    // Size comes from the stored corners: X1=100 and X2=900 give a width of 800.
    resize(s.appWindowX2 - s.appWindowX1, s.appWindowY2 - s.appWindowY1);
    move(s.appWindowX1, s.appWindowY1);
}

void CMainFrame::ShowWithShowCommand()
{
    // Stored value 2 shows minimised, 3 maximised, any other value normally.
    switch (m_context.settings.appWindowShowCmd) {
    case 2: showMinimized(); break;
    case 3: showMaximized(); break;
    default: show(); break;
    }
}

void CMainFrame::RecordPlacement()
{
    AppSettings& s = m_context.settings;
    s.appWindowShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    // A minimised or maximised window stores its normal geometry, so the restored size is the one
    // remembered.
    QRect normal = s.appWindowShowCmd == 1 ? QRect(pos(), size()) : normalGeometry();
    if (!WindowSystem::KnowsWindowPlaces())
        normal.moveTopLeft(QPoint(s.appWindowX1, s.appWindowY1)); // the stored place stays
    s.appWindowX1 = normal.x();
    s.appWindowY1 = normal.y();
    s.appWindowX2 = normal.x() + normal.width();
    s.appWindowY2 = normal.y() + normal.height();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Full screen is left before recording, so the placement and bar state saved are those of the
    // normal layout.
    m_stages->ReturnToNormal();
    RecordPlacement();
    m_bars->SaveState();
    // Placement and bar state are recorded even when a drawing refuses and the frame stays open;
    // palette placements only when closing goes ahead.
    if (!m_drawings->CloseAll()) {
        event->ignore();
        return;
    }
    m_palettes->RecordPlacements();
    event->accept();
    emit Closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only if it carries at least one local file.
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    for (const QString& path : LocalFiles(event->mimeData()))
        m_drawings->OpenDrawing(path);
    event->acceptProposedAction();
}

// Esc that no drawing window used (to end a one-shot mode) leaves full screen; the
// Drawing History window passes it on as a character.
void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    // Escape is recognised by key code or by the ESC character in the text.
    const bool escape = event->key() == Qt::Key_Escape || event->text() == QStringLiteral("\x1b");
    // Only in stage 3 does Esc leave full screen and stop here; otherwise the base class gets the
    // key.
    if (escape && m_stages->Stage() == 3) {
        m_stages->ToggleFullScreen();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- commands ----

void CMainFrame::OnWindowActivated()
{
    InstallMenus();
    ShowFrameTitle();
    m_commands->UpdateAll();
}

void CMainFrame::ShowFrameTitle()
{
    const DocumentManager::Drawing* drawing = m_drawings->ActiveDrawing();
    // With no active drawing the title is the plain program name.
    setWindowTitle(drawing ? QStringLiteral("Daubrix - ") + drawing->title
                           : QStringLiteral("Daubrix"));
}
