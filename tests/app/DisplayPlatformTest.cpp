/*
 * Checks which window system PlatformToChoose asks for, given a desktop session and the command
 * line.
 */
#include <gtest/gtest.h>

#include "app/DisplayPlatform.h"

// XWayland is chosen only on a Wayland desktop that offers it, and never over the user's
// own choice of window system.
TEST(DisplayPlatform, XWaylandWhereAWaylandDesktopOffersItAndTheUserChoseNothing)
{
    const struct
    {
        const char* what;
        // The session's values as the cases use them: the user's window system choice, the Wayland
        // socket, the session kind and the X display.
        DesktopSession session;
        QStringList arguments;
        // xcb;wayland asks for X first with Wayland as the fall-back; an empty result asks for
        // nothing.
        QByteArray chosen;
    } cases[] = {
        {"Wayland with XWayland", {"", "wayland-0", "wayland", ":0"}, {}, "xcb;wayland"},
        {"a Wayland socket alone says Wayland", {"", "wayland-0", "", ":1"}, {}, "xcb;wayland"},
        {"the session kind alone says Wayland", {"", "", "wayland", ":0"}, {"drawing.dbr"}, "xcb;wayland"},
        {"no XWayland", {"", "wayland-0", "wayland", ""}, {}, ""},
        {"the user chose Wayland", {"wayland", "wayland-0", "wayland", ":0"}, {}, ""},
        {"the user chose X", {"xcb", "wayland-0", "wayland", ":0"}, {}, ""},
        {"-platform given", {"", "wayland-0", "wayland", ":0"}, {"-platform", "wayland"}, ""},
        {"--platform given", {"", "wayland-0", "wayland", ":0"}, {"--platform", "wayland"}, ""},
        {"an X desktop", {"", "", "x11", ":0"}, {}, ""},
        {"no desktop at all", {"", "", "", ""}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformToChoose(c.session, c.arguments), c.chosen) << c.what;
}
