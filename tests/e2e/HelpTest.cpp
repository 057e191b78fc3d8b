#include <QThread>

#include "RealProgram.h"
#include "app/CommandIcons.h"

namespace
{
const QString kContents = QStringLiteral("^Daubrix Help: Contents$");
}

// F1 opens the manual at its contents; the keyboard follows a link and comes back.
TEST_F(RealProgramTest, F1OpensTheManualAtItsContentsAndALinkCanBeFollowed)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    Key({QStringLiteral("F1")});
    const QString help = WaitForWindow(kContents);
    ASSERT_FALSE(help.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(help);
    // Tab reaches the first link of the page, "The first drawing"; Return follows it.
    Key({QStringLiteral("Tab"), QStringLiteral("Return")});
    EXPECT_FALSE(WaitForWindow(QStringLiteral("^Daubrix Help: The first drawing$")).isEmpty())
        << qPrintable(ShownWindowTitles().join(u", "));
    Key({QStringLiteral("alt+Left")});
    EXPECT_FALSE(WaitForWindow(kContents).isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
}

// F1 in a dialog opens the page about that dialog, usable while the dialog waits.
TEST_F(RealProgramTest, F1InTheNewDrawingDialogOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    Key({QStringLiteral("ctrl+n")});
    const QString dialog = WaitForWindow(QStringLiteral("^New Drawing$"));
    ASSERT_FALSE(dialog.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(dialog);
    Key({QStringLiteral("F1")});
    EXPECT_FALSE(WaitForWindow(QStringLiteral("^Daubrix Help: The first drawing$")).isEmpty())
        << qPrintable(ShownWindowTitles().join(u", "));
}

namespace
{
// Where a toolbar picture is on the screen: its fully opaque pixels match there (the rest
// blends with the button's own background).
std::optional<QPoint> FindIcon(const QImage& screen, const QImage& icon, const QRect& within)
{
    const QImage art = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = within.top(); y + art.height() <= within.bottom(); ++y) {
        for (int x = within.left(); x + art.width() <= within.right(); ++x) {
            bool same = true;
            for (int j = 0; same && j < art.height(); ++j)
                for (int i = 0; same && i < art.width(); ++i) {
                    const QRgb a = art.pixel(i, j);
                    same = qAlpha(a) != 255 || (screen.pixel(x + i, y + j) & 0xffffff) == (a & 0xffffff);
                }
            if (same)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// A pixel of link colour in an area of the screen, or nothing.
std::optional<QPoint> FindLink(const QImage& screen, const QRect& within)
{
    const QRect area = within & screen.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((screen.pixel(x, y) & 0xffffff) == 0x0000ff)
                return QPoint(x, y);
    return std::nullopt;
}
} // namespace

// What's This? then a toolbar button shows the command's prompt with a link; the link opens
// the manual at the command's section.
TEST_F(RealProgramTest, WhatsThisOnAToolbarButtonLinksToItsSection)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QRect main = WindowRect(MainWindow());
    const QRect bars(main.left(), main.top(), main.width(), DrawingOnScreen().top() - main.top());
    const std::optional<QPoint> lines =
        FindIcon(Screenshot(), CommandIcons::Paint(CommandIcon::Lines, 16), bars);
    ASSERT_TRUE(lines) << "the Lines button is not on the screen";
    Key({QStringLiteral("shift+F1")});
    QThread::msleep(200);
    Click(MainWindow(), *lines + QPoint(8, 8) - main.topLeft());
    std::optional<QPoint> link;
    WaitFor(Ms(3000), [&] {
        return (link = FindLink(Screenshot(), QRect(lines->x() - 200, lines->y() + 16, 600, 200))).has_value();
    });
    ASSERT_TRUE(link) << "no What's This? text with a link came up";
    const RunResult clicked = Xdotool({QStringLiteral("mousemove"), QString::number(link->x()),
                                       QString::number(link->y()), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(clicked.Ok()) << clicked.err.constData();
    EXPECT_FALSE(WaitForWindow(QStringLiteral("^Daubrix Help: Drawing modes$")).isEmpty())
        << qPrintable(ShownWindowTitles().join(u", "));
}
