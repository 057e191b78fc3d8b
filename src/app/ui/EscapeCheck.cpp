/*
 * For its whole lifetime it installs an application-wide event filter that swallows keys, clicks,
 * the wheel and shortcut overrides, and records whether the first key pressed since the last check
 * was Esc. Cancelled processes pending events for up to 20 ms, reads and clears that record, and
 * on Esc asks the question in an OK/Cancel box. While the box is open the filter lets events
 * through. A HeldCloses member holds back close requests for the same lifetime.
 */
#include "app/ui/EscapeCheck.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/ui/ShellMessageBox.h"
#include "edit/StatusSink.h"

EscapeCheck::EscapeCheck(QWidget* parent, QString question, StatusSink* status)
    : m_parent(parent), m_question(std::move(question)), m_status(status)
{
    qApp->installEventFilter(this);
}

EscapeCheck::~EscapeCheck()
{
    qApp->removeEventFilter(this);
}

bool EscapeCheck::Cancelled()
{
    // Processing events here lets queued key presses reach the filter and lets the screen repaint
    // during the operation.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool escape = m_escape;
    // Both flags are cleared on every check, so only the first key after this call counts next
    // time. For example, Esc then A gives true, while A then Esc gives false.
    m_keySeen = m_escape = false;
    if (!escape)
        return false;
    // m_asking lets the box's own keys and clicks pass through the filter while it is open.
    m_asking = true;
    const auto answer = ShellMessageBox::Show(
        m_parent, UserMessage(m_question, MessageIcon::Warning), ShellMessageBox::Buttons::OkCancel);
    m_asking = false;
    if (answer == ShellMessageBox::Answer::Ok)
        return true;
    // The box took the wait cursor away; the operation goes on.
    if (m_status)
        m_status->SetWaitCursor(true);
    return false;
}

bool EscapeCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (m_asking)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, so no shortcut runs a command in the middle of the operation.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (!m_keySeen) {
            m_keySeen = true;
            m_escape = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        }
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
