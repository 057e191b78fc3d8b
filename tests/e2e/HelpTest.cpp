#include "RealProgram.h"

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
