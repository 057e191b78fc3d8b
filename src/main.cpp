#include <QApplication>

#include "app/CommandLine.h"
#include "app/DisplayPlatform.h"
#include "app/ProgramVersion.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"

int main(int argc, char** argv)
{
    // Headless modes come first: they need no display and no widgets.
    if (auto rc = RunCommandLineMode(argc, argv))
        return *rc;

    // The window system is chosen before Qt starts; the choice is not passed on to programs
    // started from here.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = PlatformToChoose(DesktopSession::FromEnvironment(), arguments);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication application(argc, argv);
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("Daubrix"));
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setOrganizationName(QStringLiteral("Zentrik"));

    CDaubrixApp::StartupHooks hooks;
    hooks.arguments = application.arguments().mid(1);
    CDaubrixApp daubrix(std::move(hooks));
    if (!daubrix.Start())
        return 1;
    // The program ends with the frame. Not with quit(): that asks every window to close
    // first, and a palette answers a close by hiding (and noting itself hidden), which stops
    // the quit. Exit then destroys the palettes, writing their files, and the settings.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(daubrix.Frame(), &CMainFrame::Closed, &application,
                     [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    const int rc = application.exec();
    daubrix.Exit();
    return rc;
}
