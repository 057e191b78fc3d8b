/*
 * Reads the session's environment and decides whether to ask Qt for X11 first, with Wayland as the
 * fallback.
 */
#include "app/DisplayPlatform.h"

#include <QtGlobal>

DesktopSession DesktopSession::FromEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

namespace {

bool ChoosesPlatform(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform"));
}

bool OnWayland(const DesktopSession& session)
{
    return !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
}

} // namespace

QByteArray PlatformToChoose(const DesktopSession& session, const QStringList& arguments)
{
    // For example, QT_QPA_PLATFORM=wayland, or "-platform" among the arguments, gives empty, so
    // the user's choice stands.
    if (!session.qtPlatform.isEmpty() || ChoosesPlatform(arguments))
        return {};
    // Only a Wayland session that also has DISPLAY set gets "xcb;wayland". A plain X11 session,
    // with no WAYLAND_DISPLAY and another session type, gets empty.
    if (!OnWayland(session) || session.x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}
