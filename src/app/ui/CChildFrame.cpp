#include "app/ui/CChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

#include "app/CommandTable.h"

#include "view/ui/DrawingViewPort.h"

namespace
{
// Half the room the workspace has beyond the drawing, negative; 0 when it has none.
int CentringOffset(int workspace, int drawing)
{
    return drawing < workspace ? (workspace - drawing) / -2 : 0;
}
bool RunsACommand(const QKeySequence& key)
{
    for (const CommandInfo& info : CommandTable::Commands())
        for (const char* shortcut : {info.shortcut, info.altShortcut})
            if (*shortcut && QKeySequence(QString::fromLatin1(shortcut)) == key)
                return true;
    return false;
}

// The window's own menu closes it with the platform's close keys, which include Ctrl+W
// here: a key shared with a command would run neither. It keeps only the keys no command has.
// Qt may make the menu again (when the window joins the workspace, when the style changes).
void FreeCommandKeys(QWidget& frame)
{
    for (QMenu* menu : frame.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeIf(RunsACommand) > 0)
                action->setShortcuts(keys);
        }
}
} // namespace

CChildFrame::CChildFrame(QWidget* view, DrawingViewPort& port, QWidget* parent)
    : QMdiSubWindow(parent), m_port(port)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    FreeCommandKeys(*this);
    ApplySizeRules();
    m_port.SetShownSizeListener([this] { ApplySizeRules(); });
}

QSize CChildFrame::MaximumRestoredSize() const
{
    const QMargins frame = contentsMargins();
    return m_port.DrawingSize().grownBy(frame);
}

void CChildFrame::FitToDrawing()
{
    if (isMaximized())
        return; // it fills the workspace instead
    QSize size = MaximumRestoredSize();
    if (mdiArea())
        size = size.boundedTo(mdiArea()->viewport()->size());
    resize(size);
}

void CChildFrame::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    FreeCommandKeys(*this);
}

void CChildFrame::changeEvent(QEvent* event)
{
    // A window maximised (by the user, or by the workspace because the active one is) fills
    // the workspace: the restored window's limit must not hold it to the drawing's size.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        FreeCommandKeys(*this);
    if (event->type() == QEvent::WindowStateChange)
        ApplySizeRules();
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (m_maximized)
        CentreDrawing();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_closeCheck && !m_closeCheck()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void CChildFrame::ApplySizeRules()
{
    m_maximized = isMaximized();
    if (m_maximized) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        CentreDrawing();
        return;
    }
    m_port.SetDrawingOffset(QPoint(0, 0));
    setMaximumSize(MaximumRestoredSize());
}

void CChildFrame::CentreDrawing()
{
    if (!mdiArea())
        return;
    const QSize workspace = mdiArea()->viewport()->size();
    const QSize drawing = m_port.DrawingSize();
    m_port.SetDrawingOffset(QPoint(CentringOffset(workspace.width(), drawing.width()),
                                   CentringOffset(workspace.height(), drawing.height())));
}

CChildFrame::~CChildFrame()
{
    m_port.SetShownSizeListener({});
    delete widget();
}
