#pragma once

#include <functional>

#include <QObject>

class QEvent;

// Brings the buttons, menus and lock indicators up to date once after each thing the user
// did: a key, a click, the wheel, a window shown, hidden, closed or activated. A drawing's
// changes are told at once by its window; this covers what changes without a command or an
// edit (a palette closed by its own button, zoom by the wheel, a one-shot mode ended by its
// click, a lock key).
class CommandRefresh final : public QObject
{
    Q_OBJECT

public:
    CommandRefresh(std::function<void()> refresh, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool Matters(QObject* watched, const QEvent& event);
    void Schedule();

    std::function<void()> m_refresh;
    bool m_queued = false;
};
