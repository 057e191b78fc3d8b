#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

// Long work keeps the program busy but lets the event loop run for its Esc checks. A
// request to close the main window or a drawing window (the window manager's close, Exit,
// Ctrl+F4) would then take windows away under the work, or ask about unsaved drawings in a
// box nobody can answer. While this lives such requests are kept instead; when it ends they
// are carried out, once the work that kept them has returned and no box is open.
class HeldCloses final : public QObject
{
public:
    HeldCloses();
    ~HeldCloses() override;
    HeldCloses(const HeldCloses&) = delete;
    HeldCloses& operator=(const HeldCloses&) = delete;

    bool Holding() const { return !m_held.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_held;
};
