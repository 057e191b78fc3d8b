#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A desktop session bus with the accessibility bus behind it (AT-SPI), through which a test
// reaches the program's menu commands as a screen reader does. On Wayland no program may
// send input to another, so this is how a test chooses File > Exit there.
class AccessibilityBus
{
public:
    ~AccessibilityBus();
    // Starts the session bus and makes the environment use it, with the program's
    // accessibility switched on. Empty on success, else why not.
    QString Start(QProcessEnvironment& environment);
    // Carries out the menu item reached by the item names (e.g. {"File", "Exit"}) of the
    // application of that name; false when it was not found.
    bool Trigger(const QString& application, const QStringList& items);

private:
    QProcess m_daemon;
    QString m_sessionAddress;
    QString m_connectionName;
};
