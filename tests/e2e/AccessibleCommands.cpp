/*
 * Runs a private D-Bus session daemon for the program under test, then uses the AT-SPI
 * accessibility bus behind it to find a menu item by its accessible names and invoke its first
 * action. Start must run first: it launches dbus-daemon, reads the address the daemon prints and
 * puts it into the environment the program is launched with. Trigger connects to that session,
 * asks org.a11y.Bus for the accessibility bus address, picks the named application under the
 * registry root and then searches downward one item name at a time. The destructor closes both
 * named connections and stops the daemon.
 */
#include "AccessibleCommands.h"

#include <csignal>

#include <sys/prctl.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStandardPaths>

#include <QFileInfo>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "RealProgram.h"

namespace
{
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

using Node = std::pair<QString, QString>; // bus name, object path

// Each call blocks for at most 2000 ms; a timeout or error comes back as an error message, which
// callers detect by checking the reply type.
QDBusMessage Call(QDBusConnection& bus, const Node& node, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(node.first, node.second, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 2000);
}

// Decodes the GetChildren reply, an array of (bus name, object path) structs, into nodes; an error
// or empty reply gives no children, so a failing node just ends that branch of a search.
std::vector<Node> Children(QDBusConnection& bus, const Node& node)
{
    std::vector<Node> children;
    const QDBusMessage reply = Call(bus, node, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString name;
        QDBusObjectPath path;
        list.beginStructure();
        list >> name >> path;
        list.endStructure();
        children.emplace_back(name, path.path());
    }
    list.endArray();
    return children;
}

QString NameOf(QDBusConnection& bus, const Node& node)
{
    const QDBusMessage reply = Call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a variant, so it is unwrapped twice; a missing name reads
    // as an empty string.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

// The first node below `from`, breadth first, whose name is `name`.
std::optional<Node> Find(QDBusConnection& bus, const Node& from, const QString& name, int maxNodes = 3000)
{
    std::deque<Node> queue{from};
    // seen counts expanded nodes, so maxNodes bounds the GetChildren calls while each child still
    // costs one NameOf call; the first match at the shallowest depth wins, so a "File" menu is
    // found before anything beneath it.
    for (int seen = 0; !queue.empty() && seen < maxNodes; ++seen) {
        const Node node = queue.front();
        queue.pop_front();
        for (const Node& child : Children(bus, node)) {
            if (NameOf(bus, child) == name)
                return child;
            queue.push_back(child);
        }
    }
    return std::nullopt;
}
} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // The accessibility connection uses the suffixed name Trigger gave it; both are closed only
    // once Trigger has set the base name.
    if (!m_connectionName.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_connectionName + QStringLiteral("-a11y"));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // SIGTERM gets two seconds, then kill and another bounded wait, so the destructor does not
    // wait indefinitely.
    if (!m_daemon.waitForFinished(2000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

QString AccessibilityBus::Start(QProcessEnvironment& environment)
{
    // Both tools are checked before anything starts, so a missing one is reported by name; a path
    // is checked as a file, a bare name through PATH.
    for (const char* tool : {"dbus-daemon", "/usr/libexec/at-spi-bus-launcher"}) {
        const QString name = QLatin1String(tool);
        const bool found = name.startsWith(u'/') ? QFileInfo::exists(name) : !QStandardPaths::findExecutable(name).isEmpty();
        if (!found)
            return name + QStringLiteral(" is missing (at-spi2-core and dbus provide them)");
    }
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before exec: the daemon gets SIGTERM when this test process dies, so no
    // bus outlives a crashed test.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start();
    if (!m_daemon.waitForStarted(Ms(5000)))
        return QStringLiteral("dbus-daemon did not start");
    // --print-address=1 writes the address as one line on stdout; the wait ends at the first
    // complete line or when the time runs out.
    WaitFor(Ms(5000), [&] { return m_daemon.canReadLine() || m_daemon.waitForReadyRead(50); });
    m_sessionAddress = QString::fromLatin1(m_daemon.readLine()).trimmed();
    if (m_sessionAddress.isEmpty())
        return QStringLiteral("dbus-daemon gave no address");
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    // Asks Qt in the launched program to expose its widgets on the accessibility bus even though
    // no screen reader is running.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return {};
}

bool AccessibilityBus::Trigger(const QString& application, const QStringList& items)
{
    // Set before connecting, so the destructor disconnects even when a later step here returns
    // false.
    m_connectionName = QStringLiteral("daubrix-test-session");
    QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, m_connectionName);
    if (!session.isConnected())
        return false;
    const QDBusMessage address = Call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
        return false;
    QDBusConnection a11y = QDBusConnection::connectToBus(address.arguments().constFirst().toString(),
                                                         m_connectionName + QStringLiteral("-a11y"));
    if (!a11y.isConnected())
        return false;
    std::optional<Node> node;
    // If several registered applications share the name, the last one listed is kept.
    for (const Node& app : Children(a11y, {QStringLiteral("org.a11y.atspi.Registry"), kRoot})) {
        if (NameOf(a11y, app) == application)
            node = app;
    }
    // Each name is searched for below the node found for the one before it, e.g. {"File", "Exit"}
    // finds File under the application, then Exit under File; a miss at any step returns false.
    for (const QString& item : items) {
        if (!node)
            return false;
        node = Find(a11y, *node, item);
    }
    if (!node)
        return false;
    // Action 0 is the item's first action; only a successful reply counts, not whether the program
    // then acted on it.
    const QDBusMessage done = Call(a11y, *node, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"),
                                   {QVariant::fromValue(0)});
    return done.type() == QDBusMessage::ReplyMessage;
}
