// The program on a Wayland desktop (Weston's headless compositor, with XWayland): left to
// itself it runs as an X client through XWayland; asked for Wayland it runs natively.
#include "AccessibleCommands.h"
#include "RealProgram.h"

#include <csignal>

#include <sys/prctl.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace
{
const QString kSocket = QStringLiteral("daubrix-test-wayland");

// A Weston on its headless backend, with XWayland; gone with this object.
class Weston
{
public:
    ~Weston()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    // Empty on success, else why the compositor did not come up.
    QString Start(const QProcessEnvironment& environment, const QString& logPath)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            return QStringLiteral("weston is not installed (scripts/setup.sh installs it)");
        if (QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty())
            return QStringLiteral("Xwayland is not installed (scripts/setup.sh installs it)");
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral("weston"));
        m_process.setArguments({QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + kSocket,
                                QStringLiteral("--xwayland"), QStringLiteral("--idle-time=0"),
                                QStringLiteral("--width=1280"), QStringLiteral("--height=1024"),
                                QStringLiteral("--log=") + logPath});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start();
        if (!m_process.waitForStarted(Ms(5000)))
            return QStringLiteral("weston did not start: ") + m_process.errorString();
        // The XWayland module takes an X display at once and starts the server on first use.
        const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
        const bool up = WaitFor(Ms(10000), [&] {
            QFile log(logPath);
            const QString text = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
            m_display = listening.match(text).captured(1);
            return !m_display.isEmpty() || m_process.state() == QProcess::NotRunning;
        });
        if (!up || m_display.isEmpty()) {
            QFile log(logPath);
            log.open(QIODevice::ReadOnly);
            return QStringLiteral("weston did not offer XWayland: ") + QString::fromLocal8Bit(log.readAll().right(2000));
        }
        return {};
    }

    QString XDisplay() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

class RealProgramWaylandTest : public RealProgramTest
{
protected:
    void SetUp() override
    {
        RealProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QProcessEnvironment& environment = ProgramEnvironment();
        const QString trouble = m_weston.Start(environment, ScratchPath(QStringLiteral("weston.log")));
        if (!trouble.isEmpty())
            GTEST_SKIP() << qPrintable(trouble);
        // A Wayland session as a desktop starts it: its socket, its kind, and XWayland's display.
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("DISPLAY"), m_weston.XDisplay());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No program may send input to another's Wayland window (and keys sent through
        // XWayland's X server do not reach the window here either): File > Exit is chosen
        // as a screen reader chooses it.
        const QString noBus = m_accessibility.Start(environment);
        if (!noBus.isEmpty())
            GTEST_SKIP() << qPrintable(noBus);
        // The bus library keeps memory until the process ends, which a sanitizer build's leak
        // checker would count against the program; these runs are about the window system.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    }

    void ChooseExit()
    {
        EXPECT_TRUE(WaitFor(Ms(10000), [&] {
            return m_accessibility.Trigger(QStringLiteral("Daubrix"), {QStringLiteral("File"), QStringLiteral("Exit")});
        }, 200)) << "File > Exit was not found through the accessibility bus";
        ASSERT_TRUE(WaitForExit(Ms(5000))) << "File > Exit did not end the program";
        EXPECT_EQ(ExitCode(), 0);
    }

    // Lines the program printed, Wayland's own trace left out.
    QStringList ProgramWarnings() const
    {
        QStringList lines;
        QFile err(ScratchPath(QStringLiteral("daubrix.err")));
        if (!err.open(QIODevice::ReadOnly))
            return lines;
        static const QRegularExpression trace(QStringLiteral("^\\[\\s*\\d+\\.\\d+\\]"));
        for (const QString& line : QString::fromLocal8Bit(err.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (!trace.match(line).hasMatch())
                lines << line;
        }
        return lines;
    }

    QString WestonLog() const
    {
        QFile log(ScratchPath(QStringLiteral("weston.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(3000)) : QString();
    }

    QByteArray ProgramTrace() const
    {
        QFile err(ScratchPath(QStringLiteral("daubrix.err")));
        return err.open(QIODevice::ReadOnly) ? err.readAll() : QByteArray();
    }

    Weston m_weston;
    AccessibilityBus m_accessibility;
};

// Left to choose, the program is an X client of XWayland: its main window is found on
// XWayland's X display, and File > Exit ends it.
TEST_F(RealProgramWaylandTest, WithoutAChoiceItRunsThroughXWayland)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram({MakeExampleDrawing()}));
    EXPECT_FALSE(WaitForWindow(QStringLiteral("^Daubrix - start.dbr$"), Ms(10000)).isEmpty())
        << "no main window on XWayland, only " << qPrintable(ShownWindowTitles().join(u", "))
        << "; weston said:\n" << qPrintable(WestonLog());
    ASSERT_NO_FATAL_FAILURE(ChooseExit());
    EXPECT_EQ(ProgramWarnings(), QStringList()) << "the program complained";
}

// Asked for Wayland, it runs natively: its window is a Wayland one, on no X server, it runs
// without errors or a flood of warnings, and File > Exit ends it.
TEST_F(RealProgramWaylandTest, AskedForWaylandItRunsNatively)
{
    QProcessEnvironment& environment = ProgramEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    // The main window comes up with its title and is shown: its surface gets a buffer.
    ASSERT_NO_FATAL_FAILURE(StartProgram({MakeExampleDrawing()}));
    const QRegularExpression shown(QStringLiteral(
        "xdg_toplevel@\\d+\\.set_title\\(\"Daubrix[\\s\\S]*xdg_surface@\\d+\\.ack_configure[\\s\\S]*wl_surface@\\d+\\.attach"));
    EXPECT_TRUE(WaitFor(Ms(10000), [&] { return shown.match(QString::fromLatin1(ProgramTrace())).hasMatch(); }))
        << "no main window was shown on Wayland";
    EXPECT_TRUE(FindWindow(QStringLiteral("^Daubrix")).isEmpty()) << "the window went to XWayland";
    QThread::msleep(Ms(1500)); // time for a warning loop to show
    ASSERT_TRUE(Running()) << qPrintable(ProgramWarnings().join(u'\n'));
    EXPECT_EQ(ProgramWarnings(), QStringList()) << "the program complained";

    ASSERT_NO_FATAL_FAILURE(ChooseExit());
    // Wayland tells no program where its windows are: the places stored for the main window
    // and the palettes stay as they were for the next run.
    QSettings stored(SettingsPath(), QSettings::IniFormat);
    for (const char* key : {"Settings/shapesWindowX1", "Settings/shapesWindowY1", "Settings/colorsWindowX1",
                            "Settings/colorsWindowY1", "Settings/undoSliderX1", "Settings/undoSliderY1",
                            "Settings/appWindowX1", "Settings/appWindowY1"})
        EXPECT_EQ(stored.value(QLatin1String(key)).toInt(), settings.value(QLatin1String(key)).toInt()) << key;
}

} // namespace
