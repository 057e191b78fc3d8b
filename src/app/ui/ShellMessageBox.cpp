/*
 * Shows a UserMessage in a modal QMessageBox with the chosen buttons and turns the button pressed
 * into an Answer. When a presenter is set, it answers in place of the box and no box opens. The
 * presenter is a function-local static shared by every call.
 */
#include "app/ui/ShellMessageBox.h"

#include <QMessageBox>

namespace
{
ShellMessageBox::Presenter& CurrentPresenter()
{
    // Created on first use, so SetPresenter works even before any message has been shown.
    static ShellMessageBox::Presenter presenter;
    return presenter;
}

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    // None, and any value outside the listed ones, gives a box without an icon.
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

ShellMessageBox::Answer ToAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes: return ShellMessageBox::Answer::Yes;
    case QMessageBox::No: return ShellMessageBox::Answer::No;
    case QMessageBox::Cancel: return ShellMessageBox::Answer::Cancel;
    // Any other result, Ok among them, maps to Ok.
    default: return ShellMessageBox::Answer::Ok;
    }
}
} // namespace

ShellMessageBox::Answer ShellMessageBox::Show(QWidget* parent, const UserMessage& message,
                                              Buttons buttons)
{
    if (CurrentPresenter())
        return CurrentPresenter()(message, buttons);
    // A message with an empty title takes the program's name as its title.
    const QString title = message.title.isEmpty() ? QStringLiteral("Daubrix") : message.title;
    QMessageBox box(BoxIcon(message.icon), title, message.text,
                    QMessageBox::NoButton, parent);
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // With three choices, Yes is the default button.
        box.setDefaultButton(QMessageBox::Yes);
    } else if (buttons == Buttons::YesNo) {
        // A question whose "yes" loses someone's work: "no" is the default.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
    } else if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        // Buttons::Ok, and any other value, shows a single Ok button.
        box.setStandardButtons(QMessageBox::Ok);
    }
    return ToAnswer(box.exec());
}

void ShellMessageBox::SetPresenter(Presenter presenter)
{
    CurrentPresenter() = std::move(presenter);
}
