/*
 * Filters every event in the application for two kinds of help request. A clicked What's This?
 * link is sent on as its href. F1 with no modifiers, in any window except the main window and the
 * help windows, asks for the page matched to that window's title, or for the contents page when
 * there is no match.
 */
#include "app/ui/HelpRequests.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWhatsThisClickedEvent>
#include <QWidget>

#include "app/ManualTopics.h"
#include "app/ui/CHelpDlg.h"

HelpRequests::HelpRequests(QWidget& mainWindow, ShowTopic show)
    : m_main(mainWindow), m_show(std::move(show))
{
    qApp->installEventFilter(this);
}

HelpRequests::~HelpRequests()
{
    qApp->removeEventFilter(this);
}

bool HelpRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WhatsThisClicked) {
        m_show(static_cast<QWhatsThisClickedEvent*>(event)->href());
        // Consumed, so no other handler also acts on the link.
        return true;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    return OnF1(*static_cast<QWidget*>(watched));
}

bool HelpRequests::OnF1(QWidget& receiver)
{
    // A key press travels up through the parents; only its first receiver answers.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != &receiver)
        return false;
    QWidget* window = receiver.window();
    // F1 in the main window is left to the Help Topics command. F1 inside a help window passes
    // through to that window.
    if (window == &m_main || qobject_cast<CHelpDlg*>(window))
        return false;
    const QString topic = ManualTopics::ForWindowTitle(window->windowTitle());
    // An unmatched title gives an empty topic, which falls back to the contents page.
    m_show(topic.isEmpty() ? QString::fromLatin1(ManualTopics::kContents) : topic);
    return true;
}
