#include "app/ui/HeldCloses.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>

namespace
{
constexpr int kRetryMs = 50;

// Windows whose end takes drawings with it; a palette or a message box may close as usual.
bool ClosesDrawings(const QObject* watched)
{
    return qobject_cast<const QMainWindow*>(watched) || qobject_cast<const QMdiSubWindow*>(watched);
}

// The work that kept the request may still be on the stack under a box it shows after the
// Esc checks end (a nested event loop): the window closes only once the program is back in
// its main loop with no box open.
void CloseWhenIdle(const QPointer<QWidget>& window, int delayMs = 0)
{
    QTimer::singleShot(delayMs, window, [window] {
        if (!window)
            return;
        if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget())
            CloseWhenIdle(window, kRetryMs);
        else
            window->close();
    });
}
} // namespace

HeldCloses::HeldCloses()
{
    qApp->installEventFilter(this);
}

HeldCloses::~HeldCloses()
{
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& window : m_held)
        CloseWhenIdle(window);
}

bool HeldCloses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !ClosesDrawings(watched))
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (std::find(m_held.begin(), m_held.end(), window) == m_held.end())
        m_held.emplace_back(window);
    event->ignore();
    return true;
}
