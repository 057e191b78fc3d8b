/*
 * Runs the built drawing program under a private Xvfb display, drives it through xdotool and reads
 * the screen back with import. XServer starts Xvfb and learns its display number through a pipe;
 * SetUp starts that server, builds a scratch home and environment, and fills settings, which
 * StartProgram writes to disk before each launch. Launch and WaitForTitle find the main window by
 * title, and WaitForDrawing then finds the program's own export of the drawing on a screenshot,
 * keeping its place so the Drawing input helpers can turn drawing points into window points.
 * Window and picture waits poll through WaitFor, and most timeouts pass through Ms so sanitizer
 * builds get six times as long.
 */
#include "RealProgram.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#if defined(__SANITIZE_ADDRESS__)
// GCC marks an address-sanitizer build with __SANITIZE_ADDRESS__; Clang reports the same through
// __has_feature, which is checked below.
#define DAUBRIX_E2E_SLOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAUBRIX_E2E_SLOW 1
#endif
#endif

namespace
{
#ifdef DAUBRIX_E2E_SLOW
// Factor Ms applies to timeouts: under the sanitizer, 5000 ms becomes 30000 ms.
constexpr int kSlowdown = 6;
#else
constexpr int kSlowdown = 1;
#endif

// Accepts the bare title and the title followed by ' - ' and anything, such as 'Daubrix - a.drw'.
const QString kMainTitle = QStringLiteral("^Daubrix( - .*)?$");
// Launch waits for this window instead of the main one when Tip/StartUp is 0.
const QString kTipTitle = QStringLiteral("^Daubrix Tip of the Day$");

// Reads what Xvfb writes to its -displayfd: the display number and a newline, once it
// accepts connections.
QString ReadDisplayNumber(int fd, int timeoutMs)
{
    QByteArray text;
    QElapsedTimer clock;
    clock.start();
    while (!text.contains('\n')) {
        // The time left is worked out again on each turn, so partial reads and interrupted polls
        // share one deadline rather than getting a full timeout each.
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, left);
        // A signal that interrupts poll is not a failure: poll again with whatever time is left.
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the deadline passed and a negative value means another poll error; both give
        // an empty result, which Start reports as a server that did not start.
        if (ready <= 0)
            return {};
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file means Xvfb closed the pipe or exited before it wrote a whole line.
        if (n <= 0)
            return {};
        text.append(buffer, n);
    }
    // Drops the newline, so '99\n' gives '99', which Start turns into ':99'.
    return QString::fromLatin1(text.trimmed());
}

QString Text(const QByteArray& bytes)
{
    // Decodes tool output in the local encoding and trims trailing whitespace such as the final
    // newline.
    return QString::fromLocal8Bit(bytes).trimmed();
}

// A test program that dies (a crash, a ctest timeout) takes what it started with it.
void EndWithTheTest(QProcess& process, int signal)
{
    // The modifier runs in the child between fork and exec, so the kernel sends the signal to the
    // child when the thread that started it dies.
    process.setChildProcessModifier([signal] { ::prctl(PR_SET_PDEATHSIG, signal); });
}
} // namespace

int Ms(int milliseconds)
{
    // Scales a timeout for slow builds: with kSlowdown 6, Ms(3000) is 18000.
    return milliseconds * kSlowdown;
}

bool WaitFor(int timeoutMs, const std::function<bool()>& done, int stepMs)
{
    // Polls done every stepMs until it holds or timeoutMs has passed. done runs again after each
    // sleep, before the clock is read, so a condition that turns true during the last sleep still
    // counts. A step can run over by however long done itself takes, such as a whole xdotool run.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(stepMs);
    }
}

// ---- the X server ----

XServer::~XServer()
{
    // There is nothing to stop if Xvfb never started or has already exited.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM comes first so Xvfb can remove its lock file; it is killed only if it has not ended
    // within two seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString XServer::Start(const QString& logPath)
{
    // Start returns a missing Xvfb as a message, and SetUp turns that message into a skipped test
    // instead of a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
    // Xvfb writes the display it chose to the write end of this pipe, which it is given by number
    // through -displayfd.
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe for Xvfb's display number");
    // Only Xvfb may hold the writing end, or a dead server would never close the pipe.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    m_process.setProgram(QStringLiteral("Xvfb"));
    // The write end keeps no FD_CLOEXEC, so Xvfb inherits it under the same number. -noreset stops
    // the server from resetting each time its last client disconnects, as the short-lived xdotool
    // clients come and go.
    m_process.setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]),
                            QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // Both streams go to one log, which is read back into the message if no display number
    // arrives.
    m_process.setStandardOutputFile(logPath);
    m_process.setStandardErrorFile(logPath);
    EndWithTheTest(m_process, SIGTERM); // Xvfb removes its lock file on SIGTERM
    m_process.start();
    // The parent closes its own copy of the write end once Xvfb is started, so the read sees end
    // of file when Xvfb exits instead of waiting out the whole timeout.
    const bool started = m_process.waitForStarted(Ms(5000));
    ::close(fds[1]);
    // No read is tried if Xvfb never started; both ends of the pipe are closed on every path
    // before Start returns.
    const QString number = started ? ReadDisplayNumber(fds[0], Ms(10000)) : QString();
    ::close(fds[0]);
    if (number.isEmpty()) {
        QFile log(logPath);
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("Xvfb did not start: ") + Text(log.readAll());
    }
    // DISPLAY expects the form ':N'.
    m_display = u':' + number;
    return {};
}

// ---- the fixture ----

void RealProgramTest::SetUp()
{
    // xdotool finds windows and sends input, and ImageMagick's import takes screenshots; if either
    // is missing the test is skipped.
    for (const char* tool : {"xdotool", "import"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
    }
    // The scratch folder holds the server log, the home and XDG folders, the settings and the
    // program output; every path is built by ScratchPath.
    ASSERT_TRUE(m_scratch.isValid());
    // The server must be up before MakeFolders runs, because MakeFolders copies its display name
    // into the environment.
    const QString trouble = m_x.Start(ScratchPath(QStringLiteral("xvfb.log")));
    if (!trouble.isEmpty())
        GTEST_SKIP() << qPrintable(trouble);
    MakeFolders();
    // Tests may change these before they launch, because StartProgram writes them out each time.
    // Tip/StartUp 1 keeps the tip window away, and the main window's corners from 0,0 to 1279,1023
    // fill the 1280x1024 screen.
    settings = {
        {QStringLiteral("Tip/StartUp"), 1},
        {QStringLiteral("Settings/appWindowX1"), 0},
        {QStringLiteral("Settings/appWindowY1"), 0},
        {QStringLiteral("Settings/appWindowX2"), 1279},
        {QStringLiteral("Settings/appWindowY2"), 1023},
        {QStringLiteral("Settings/shapesWindowX1"), 1100},
        {QStringLiteral("Settings/shapesWindowX2"), 1200},
        {QStringLiteral("Settings/shapesWindowY1"), 105},
        {QStringLiteral("Settings/shapesWindowY2"), 235},
        {QStringLiteral("Settings/colorsWindowX1"), 1100},
        {QStringLiteral("Settings/colorsWindowY1"), 300},
        {QStringLiteral("Settings/undoSliderX1"), 1000},
        {QStringLiteral("Settings/undoSliderY1"), 600},
        // No centre mark over the picture, so the drawing on screen is the file's picture.
        {QStringLiteral("Settings/ShowCenter"), 0},
    };
}

void RealProgramTest::MakeFolders()
{
    m_environment = QProcessEnvironment::systemEnvironment();
    // The program must find no session of the user's: no bus, no other display.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY",
                             "SESSION_MANAGER", "QT_QPA_PLATFORMTHEME", "XDG_CONFIG_DIRS",
                             "XDG_DATA_DIRS"})
        m_environment.remove(QLatin1String(name));
    // HOME and each XDG folder point into scratch, so one test's settings, data and caches never
    // reach another test or the user's own; SettingsPath and DataPath rely on the config and data
    // folders named here.
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& [variable, folder] : folders) {
        const QString path = ScratchPath(QLatin1String(folder));
        QDir().mkpath(path);
        // Qt refuses a runtime folder that others can read.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert(QLatin1String(variable), path);
    }
    // An address where no bus listens: without one, libdbus would try to start a bus on
    // the display (and leaks in trying, which the leak checker reports at exit).
    const QString noBus = ScratchPath(QStringLiteral("runtime/no-bus"));
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                         QStringLiteral("unix:path=") + noBus);
    // No printer of the machine's: the program prints into a PDF.
    m_environment.insert(QStringLiteral("CUPS_SERVER"), ScratchPath(QStringLiteral("runtime/no-printers")));
    // m_x.Start must already have run, as it does in SetUp, or the display name is not yet known.
    m_environment.insert(QStringLiteral("DISPLAY"), m_x.Display());
    // Forces Qt's X11 plugin, so the program talks to Xvfb through DISPLAY.
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void RealProgramTest::TearDown()
{
    // A program still running after the test is killed so it cannot outlive the fixture; its
    // output is printed only when the test failed.
    if (Running()) {
        m_program->kill();
        m_program->waitForFinished(Ms(3000));
    }
    if (HasFailure() && m_program)
        std::fprintf(stderr, "daubrix printed:\n%s\n", qPrintable(ProgramOutput()));
}

QString RealProgramTest::ScratchPath(const QString& name) const
{
    return m_scratch.filePath(name);
}

QString RealProgramTest::ProgramPath(const QString& name) const
{
    // Every executable of the build shares one folder with this test program.
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

RunResult RealProgramTest::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    // Runs a tool to the end with the scratch environment and with home as the working folder. If
    // it fails to start or runs out of time, only err is filled; otherwise the exit status, the
    // exit code and both streams are recorded.
    RunResult result;
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(ScratchPath(QStringLiteral("home")));
    EndWithTheTest(process, SIGKILL);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.err = process.errorString().toLocal8Bit();
        return result;
    }
    // With stdin closed, a tool that reads it sees end of file at once instead of waiting out the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.err = "ran past its time: " + program.toLocal8Bit();
        return result;
    }
    // finished is false when the tool crashed, so a crash can be told apart from a nonzero exit
    // code.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// ---- files ----

QString RealProgramTest::MakeExampleDrawing(const QString& name)
{
    const QString path = ScratchPath(name);
    // Failure is recorded only as an expectation, so the path is returned even when nothing was
    // written there.
    const RunResult made = Run(ProgramPath(QStringLiteral("make_example_drawing")), {path});
    EXPECT_TRUE(made.Ok()) << made.err.constData();
    return path;
}

QString RealProgramTest::SettingsPath() const
{
    // Lies under the config folder that MakeFolders exports as XDG_CONFIG_HOME.
    return ScratchPath(QStringLiteral("config/Zentrik/Daubrix.conf"));
}

QString RealProgramTest::DataPath(const QString& name) const
{
    return ScratchPath(QStringLiteral("data/Zentrik/Daubrix/") + name);
}

QJsonObject RealProgramTest::Info(const QString& drawing)
{
    // The program prints the drawing's details as JSON on stdout; output that fails to parse gives
    // an empty object.
    const RunResult info = Run(ProgramPath(QStringLiteral("daubrix")),
                               {QStringLiteral("--info"), drawing, QStringLiteral("--records")});
    EXPECT_TRUE(info.Ok()) << info.err.constData();
    return QJsonDocument::fromJson(info.out).object();
}

QImage RealProgramTest::Export(const QString& drawing)
{
    const QString picture = ScratchPath(QStringLiteral("export.png"));
    const RunResult exported = Run(ProgramPath(QStringLiteral("daubrix")),
                                   {QStringLiteral("--export"), picture, drawing});
    EXPECT_TRUE(exported.Ok()) << exported.err.constData();
    // Converted to RGB32 so that it compares with screenshots, which Screenshot also converts.
    // Every call writes to the same export.png.
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

void RealProgramTest::WriteSettings()
{
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    QSettings store(SettingsPath(), QSettings::IniFormat);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store.setValue(it.key(), it.value());
    // sync writes the file now, before the program that reads it is started.
    store.sync();
}

// ---- the program ----

void RealProgramTest::Launch(const QStringList& arguments)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram(arguments));
    // A Tip/StartUp of 0, or no value at all, is taken to mean the tip will show.
    const bool tipShown = settings.value(QStringLiteral("Tip/StartUp"), 0).toInt() == 0;
    // The tip comes up over the main window; until it goes, that is where the keys go.
    const QString first = WaitForWindow(tipShown ? kTipTitle : kMainTitle, Ms(10000));
    ASSERT_FALSE(first.isEmpty()) << "no window came up; daubrix printed:\n"
                                  << qPrintable(ProgramOutput());
    Focus(first);
    // While the tip is up the main window is not known, so m_main stays empty until WaitForTitle
    // fills it.
    m_main = tipShown ? QString() : first;
}

void RealProgramTest::StartProgram(const QStringList& arguments)
{
    // Settings go to disk before every start, so changes a test makes after SetUp take effect.
    WriteSettings();
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(m_environment);
    m_program->setWorkingDirectory(ScratchPath(QStringLiteral("home")));
    // Output goes to files rather than pipes, so a program that prints a lot never blocks on a
    // full pipe, and ProgramOutput can still read the files after the program has died.
    m_program->setStandardOutputFile(ScratchPath(QStringLiteral("daubrix.out")));
    m_program->setStandardErrorFile(ScratchPath(QStringLiteral("daubrix.err")));
    EndWithTheTest(*m_program, SIGKILL);
    m_program->start(ProgramPath(QStringLiteral("daubrix")),
                     QStringList{QStringLiteral("--seed"), QStringLiteral("1")} + arguments);
    ASSERT_TRUE(m_program->waitForStarted(Ms(5000))) << qPrintable(m_program->errorString());
}

QString RealProgramTest::FindWindow(const QString& titlePattern)
{
    // Returns the first visible window id that xdotool prints, or empty when none matches; when
    // several windows match, xdotool's order decides which one comes back.
    const RunResult found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), titlePattern});
    return QString::fromLatin1(found.out).section(u'\n', 0, 0).trimmed();
}

QStringList RealProgramTest::ShownWindowTitles()
{
    QStringList titles;
    // The pattern '.' matches any title with at least one character, and each id found costs one
    // more xdotool run to read its name.
    const RunResult found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& window : QString::fromLatin1(found.out).split(u'\n', Qt::SkipEmptyParts))
        titles << Text(Xdotool({QStringLiteral("getwindowname"), window}).out);
    return titles;
}

QString RealProgramTest::WaitForWindow(const QString& titlePattern, int timeoutMs)
{
    QString window;
    // Stops early when the program has exited and returns empty, so a crash does not use up the
    // whole timeout.
    WaitFor(timeoutMs, [&] {
        window = FindWindow(titlePattern);
        return !window.isEmpty() || !Running();
    });
    return window;
}

bool RealProgramTest::WaitForWindowGone(const QString& titlePattern, int timeoutMs)
{
    // Has no early stop for a program that died, because a dead client's windows are gone and the
    // wait succeeds anyway.
    return WaitFor(timeoutMs, [&] { return FindWindow(titlePattern).isEmpty(); });
}

void RealProgramTest::WaitForTitle(const QString& drawing)
{
    // A maximised drawing window adds its own title in brackets.
    const QString name = QRegularExpression::escape(QFileInfo(drawing).fileName());
    // For a file a.drw this accepts 'Daubrix - a.drw' and 'Daubrix - a.drw - [a.drw]'; escaping
    // the name keeps its dots literal.
    const QString title = QStringLiteral("^Daubrix - ") + name + QStringLiteral("( - \\[") + name +
                          QStringLiteral("\\])?$");
    m_main = WaitForWindow(title, Ms(10000));
    ASSERT_FALSE(m_main.isEmpty()) << "the main window never showed the drawing";
    Focus(m_main);
}

void RealProgramTest::Focus(const QString& window)
{
    // A failure is only an expectation, so the test goes on and its keys may land in another
    // window.
    const RunResult focused = Xdotool({QStringLiteral("windowfocus"), window});
    EXPECT_TRUE(focused.Ok()) << focused.err.constData();
}

void RealProgramTest::WaitForDrawing(const QString& drawing)
{
    ASSERT_NO_FATAL_FAILURE(WaitForTitle(drawing));
    // The program's own export is the reference, so the screen must show exactly those pixels
    // somewhere.
    const QImage picture = Export(drawing);
    ASSERT_FALSE(picture.isNull());
    std::optional<QPoint> at;
    // Takes screenshots again until the picture appears, since the window may still be painting.
    WaitFor(Ms(5000), [&] { return (at = FindPicture(Screenshot(), picture)).has_value(); });
    ASSERT_TRUE(at) << "the drawing is not on the screen as the file renders it";
    m_drawing = QRect(*at, picture.size());
    const QRect main = WindowRect(m_main);
    ASSERT_FALSE(main.isNull()) << "the main window has no place on the screen";
    // Both rectangles are in screen coordinates, and their difference turns a drawing point into a
    // window point: with the drawing at (300,200) and the window at (0,0), drawing point (10,10)
    // becomes window point (310,210).
    m_mainAt = main.topLeft();
}

QRect RealProgramTest::WindowRect(const QString& window)
{
    const RunResult geometry =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    // Parses xdotool's --shell output, with lines such as X=0, Y=24, WIDTH=1280 and HEIGHT=1000.
    // The multiline option lets ^ and $ match in the middle of that text, which also carries other
    // lines. No match gives a null rectangle.
    const QRegularExpression place(
        QStringLiteral("^X=(-?\\d+)\\nY=(-?\\d+)\\nWIDTH=(\\d+)\\nHEIGHT=(\\d+)$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = place.match(QString::fromLatin1(geometry.out));
    EXPECT_TRUE(found.hasMatch()) << geometry.out.constData() << geometry.err.constData();
    if (!found.hasMatch())
        return {};
    return QRect(found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(),
                 found.captured(4).toInt());
}

void RealProgramTest::StartOnExampleDrawing()
{
    // drawingFile keeps the path for tests that need it after the start.
    drawingFile = MakeExampleDrawing();
    ASSERT_NO_FATAL_FAILURE(Launch({drawingFile}));
    ASSERT_NO_FATAL_FAILURE(WaitForDrawing(drawingFile));
}

bool RealProgramTest::Running() const
{
    // With no event loop only a wait notices that the process has ended.
    return m_program && m_program->state() != QProcess::NotRunning &&
           !m_program->waitForFinished(0);
}

bool RealProgramTest::WaitForExit(int timeoutMs)
{
    // False when no program was ever started.
    return m_program && (m_program->state() == QProcess::NotRunning ||
                         m_program->waitForFinished(timeoutMs));
}

void RealProgramTest::KillProgram()
{
    if (!Running())
        return;
    m_program->kill();
    m_program->waitForFinished(Ms(5000));
}

int RealProgramTest::ExitCode() const
{
    // -1 stands for no program, a program still running or one that crashed, so a real exit code
    // is given only after a normal exit.
    if (!m_program || m_program->state() != QProcess::NotRunning ||
        m_program->exitStatus() != QProcess::NormalExit)
        return -1;
    return m_program->exitCode();
}

QString RealProgramTest::ProgramOutput() const
{
    QString text;
    // Gives standard output, then standard error, each from its file; a file that cannot be opened
    // adds nothing.
    for (const char* name : {"daubrix.out", "daubrix.err"}) {
        QFile file(ScratchPath(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(file.readAll());
    }
    return text;
}

// ---- input ----

RunResult RealProgramTest::Xdotool(const QStringList& arguments)
{
    // Every window query and every input goes through Run, so each is a fresh xdotool process that
    // uses the scratch DISPLAY.
    return Run(QStringLiteral("xdotool"), arguments, Ms(5000));
}

void RealProgramTest::Key(const QStringList& chords)
{
    // --delay 30 puts 30 ms between keys, and all chords go in one run, so {"alt+r", "1"} is sent
    // in that order.
    const RunResult sent = Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                               QStringLiteral("30")} + chords);
    EXPECT_TRUE(sent.Ok()) << sent.err.constData();
}

void RealProgramTest::Type(const QString& text)
{
    const RunResult sent = Xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                                    QStringLiteral("30"), text});
    EXPECT_TRUE(sent.Ok()) << sent.err.constData();
}

void RealProgramTest::Menu(char menuLetter, char itemLetter)
{
    // A menu is a window of its own; the item's letter must reach it, not the main window.
    const qsizetype before = VisibleWindowCount();
    Key({QStringLiteral("alt+") + QLatin1Char(menuLetter)});
    // The item letter waits until the window count rises; if that never happens it is still sent,
    // with a failure recorded.
    EXPECT_TRUE(WaitFor(Ms(3000), [&] { return VisibleWindowCount() > before; }))
        << "Alt+" << menuLetter << " opened no menu";
    Key({QString(QLatin1Char(itemLetter))});
}

void RealProgramTest::MoveTo(const QString& window, QPoint at)
{
    // With --window, x and y are relative to that window, not to the screen.
    const RunResult sent = Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                    QString::number(at.x()), QString::number(at.y())});
    EXPECT_TRUE(sent.Ok()) << sent.err.constData();
}

void RealProgramTest::Press(const QString& window, QPoint at)
{
    MoveTo(window, at);
    // Button 1 is the left button, pressed wherever MoveTo left the pointer.
    EXPECT_TRUE(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}).Ok());
}

void RealProgramTest::Release(const QString& window, QPoint at)
{
    MoveTo(window, at);
    EXPECT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}).Ok());
}

void RealProgramTest::Click(const QString& window, QPoint at)
{
    Press(window, at);
    Release(window, at);
}

void RealProgramTest::Drag(const QString& window, const std::vector<QPoint>& points)
{
    // At least one point is needed: the button goes down at the first point and comes up at the
    // last.
    ASSERT_FALSE(points.empty());
    // One xdotool run, so the moves come at a hand's pace and in one piece.
    QStringList chain;
    const auto moveTo = [&](QPoint at) {
        chain << QStringLiteral("mousemove") << QStringLiteral("--window") << window
              << QString::number(at.x()) << QString::number(at.y());
    };
    moveTo(points.front());
    chain << QStringLiteral("mousedown") << QStringLiteral("1");
    // Each later point comes after a 20 ms pause, so three points give mousedown, two paused
    // moves, then a last pause before mouseup.
    for (auto at = points.begin() + 1; at != points.end(); ++at) {
        chain << QStringLiteral("sleep") << QStringLiteral("0.02");
        moveTo(*at);
    }
    chain << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    const RunResult sent = Xdotool(chain);
    EXPECT_TRUE(sent.Ok()) << sent.err.constData();
}

void RealProgramTest::ClickDrawing(QPoint at)
{
    ASSERT_FALSE(m_drawing.isEmpty()) << "WaitForDrawing first";
    // Subtracting the window's screen position from the drawing's gives the drawing's offset
    // inside the window, and at is added to that.
    Click(m_main, m_drawing.topLeft() - m_mainAt + at);
}

void RealProgramTest::PressDrawing(QPoint at)
{
    ASSERT_FALSE(m_drawing.isEmpty()) << "WaitForDrawing first";
    Press(m_main, m_drawing.topLeft() - m_mainAt + at);
}

void RealProgramTest::ReleaseDrawing(QPoint at)
{
    ASSERT_FALSE(m_drawing.isEmpty()) << "WaitForDrawing first";
    Release(m_main, m_drawing.topLeft() - m_mainAt + at);
}

void RealProgramTest::RightClickDrawing(QPoint at)
{
    ASSERT_FALSE(m_drawing.isEmpty()) << "WaitForDrawing first";
    MoveTo(m_main, m_drawing.topLeft() - m_mainAt + at);
    // Button 3 is the right button, clicked wherever MoveTo just put the pointer.
    EXPECT_TRUE(Xdotool({QStringLiteral("click"), QStringLiteral("3")}).Ok());
}

qsizetype RealProgramTest::VisibleWindowCount()
{
    // Counts the printed ids of visible windows whose class name has at least one character; Menu
    // takes a rise in this count to mean that a menu opened.
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--classname"), QStringLiteral(".")})
        .out.count('\n');
}

void RealProgramTest::StrokeDrawing(const std::vector<QPoint>& points)
{
    ASSERT_FALSE(m_drawing.isEmpty()) << "WaitForDrawing first";
    std::vector<QPoint> onWindow;
    // Each point is moved into window coordinates the same way ClickDrawing does it.
    for (QPoint p : points)
        onWindow.push_back(m_drawing.topLeft() - m_mainAt + p);
    Drag(m_main, onWindow);
}

bool RealProgramTest::RequestClose(const QString& window)
{
    // xdotool prints window ids as decimal text, and toULong gives 0 for anything else.
    return SendCloseRequest(m_x.Display().toLocal8Bit(), window.toULong());
}

// ---- the screen ----

QImage RealProgramTest::Screenshot()
{
    // import reads every window itself; xwd -root shows Qt's transient windows black.
    const RunResult shot = Run(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}, Ms(5000));
    EXPECT_TRUE(shot.Ok()) << shot.err.constData();
    // A failed capture gives a null image, which FindPicture treats as no match.
    return QImage::fromData(shot.out, "PNG").convertToFormat(QImage::Format_RGB32);
}

bool RealProgramTest::WaitForDrawingShown(const QImage& expected, int timeoutMs)
{
    // The match must be exact: a single differing pixel keeps the wait going.
    return WaitFor(timeoutMs, [&] { return DifferentPixels(DrawingShown(), expected) == 0; });
}

bool RealProgramTest::WaitForDrawingNot(const QImage& earlier, int timeoutMs)
{
    return WaitFor(timeoutMs, [&] { return DifferentPixels(DrawingShown(), earlier) != 0; });
}

bool RealProgramTest::WaitForDrawingSteady(int quietMs, int timeoutMs)
{
    // The drawing counts as steady once two captures quietMs apart are equal; quietMs is used as
    // the poll step so that each comparison spans at least that long.
    QImage shown = DrawingShown();
    return WaitFor(timeoutMs, [&] {
        const QImage now = DrawingShown();
        const bool still = now == shown;
        shown = now;
        return still;
    }, quietMs);
}

std::optional<QPoint> FindPicture(const QImage& screen, const QImage& part)
{
    // There is no place to find when either image is empty or the part is larger than the screen.
    if (screen.isNull() || part.isNull() || part.width() > screen.width() ||
        part.height() > screen.height())
        return std::nullopt;
    const QImage s = screen.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_RGB32);
    // A coarse grid of the part rules out almost every place at once; a match is then
    // checked pixel for pixel.
    std::vector<QPoint> probes;
    // Probes lie on a grid of about 16 by 12: for a 320x240 part both steps are 20, giving 16 by
    // 12 probes, while very small parts use step 1.
    for (int y = 0; y < p.height(); y += qMax(1, p.height() / 12))
        for (int x = 0; x < p.width(); x += qMax(1, p.width() / 16))
            probes.emplace_back(x, y);
    // Alpha is forced to 255 on both sides, here and in DifferentPixels, so a difference in alpha
    // alone never counts.
    const QRgb corner = p.pixel(0, 0) | 0xff000000;
    // Scans every top-left place where the part fits, row by row, so the first match in reading
    // order wins.
    for (int oy = 0; oy + p.height() <= s.height(); ++oy) {
        const auto* row = reinterpret_cast<const QRgb*>(s.constScanLine(oy));
        for (int ox = 0; ox + p.width() <= s.width(); ++ox) {
            // The cheap single-pixel test on the corner comes first.
            if ((row[ox] | 0xff000000) != corner)
                continue;
            bool same = true;
            for (QPoint probe : probes) {
                if ((s.pixel(ox + probe.x(), oy + probe.y()) | 0xff000000) !=
                    (p.pixel(probe) | 0xff000000)) {
                    same = false;
                    break;
                }
            }
            // Probes can all agree while other pixels differ, so the full comparison decides.
            if (same && DifferentPixels(s.copy(ox, oy, p.width(), p.height()), p) == 0)
                return QPoint(ox, oy);
        }
    }
    return std::nullopt;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    // Images of different sizes count as wholly different, giving the larger image's area: 10x10
    // against 8x8 gives 100.
    if (a.size() != b.size())
        return qMax(a.width() * a.height(), b.width() * b.height());
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            count += (p[col] | 0xff000000) != (q[col] | 0xff000000);
    }
    return count;
}
