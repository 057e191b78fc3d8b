#pragma once

#include <QByteArray>
#include <QStringList>

// What the start-up knows about the desktop it runs on.
struct DesktopSession
{
    QByteArray qtPlatform;     // QT_QPA_PLATFORM: the user's own choice, when set
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY: set where an X server (XWayland) serves the session

    static DesktopSession FromEnvironment();
};

// The window system the program should ask Qt for, or empty to leave Qt its own choice.
// On a Wayland desktop with XWayland the program runs as an X client: there its palettes
// keep their stored places and Move Center can put the pointer on the centre, which Wayland
// allows no client. The user's own choice (QT_QPA_PLATFORM or -platform) always wins; Wayland
// itself stays the fallback should the X server not answer.
QByteArray PlatformToChoose(const DesktopSession& session, const QStringList& arguments);
