/*
 * Watches events through an event filter and, for those that mark a user action, queues one call
 * of the refresh function for the next pass of the event loop. m_queued limits a burst of matching
 * events to a single queued call until that call runs.
 */
#include "app/ui/CommandRefresh.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

CommandRefresh::CommandRefresh(std::function<void()> refresh, QObject* parent)
    : QObject(parent), m_refresh(std::move(refresh))
{
}

bool CommandRefresh::eventFilter(QObject* watched, QEvent* event)
{
    // Always returns false, so every event still reaches its target; the filter only observes.
    if (!m_queued && Matters(watched, *event))
        Schedule();
    return false;
}

bool CommandRefresh::Matters(QObject* watched, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ApplicationStateChange:
        return true;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowActivate: {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Show, hide, close and activation count only for top-level windows, not for every child
        // widget that gets them.
        return widget && widget->isWindow();
    }
    default:
        return false;
    }
}

// After the event has done its work, once however many objects it passed through.
void CommandRefresh::Schedule()
{
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        m_refresh();
    });
}
