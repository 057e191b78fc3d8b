/*
 * Drives the View menu's zoom commands and the Show Center setting through a started CDaubrixApp,
 * checking each view's zoom, the status bar's "zoomPane" label and the child frame's size limits.
 * Each test builds its own app from the fixture's hooks. The Show Center test builds two apps in
 * turn and relies on the settings store to carry the choice from the first to the second.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "AppFixture.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "edit/DrawingModes.h"
#include "view/ui/CDaubrixView.h"

namespace
{
class ZoomCommandsTest : public AppFixture
{
protected:
    // Copies the program folder into the hooks after AppFixture::SetUp, so every CDaubrixApp a
    // test builds from them starts with it.
    void SetUp() override
    {
        AppFixture::SetUp();
        hooks.programFolder = programFolder;
    }

    // Looks the label up by object name on each call, so its text is read fresh after every
    // command; "no pane" makes a missing label fail the comparisons instead of dereferencing null.
    static QString Pane(CDaubrixApp& app)
    {
        const auto* pane = app.Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("zoomPane"));
        return pane ? pane->text() : QStringLiteral("no pane");
    }

    CDaubrixApp::StartupHooks hooks;
};

// Each window keeps its own level, the status bar shows the active one's, and a restored
// window may grow to the zoomed drawing.
TEST_F(ZoomCommandsTest, TheViewMenuZoomsTheActiveWindowAndTheStatusBarShowsItsLevel)
{
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    CDaubrixView* first = AddDrawing(app, QSize(300, 200));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Pane(app), QStringLiteral("100%"));

    Run(app, CommandId::ZoomIn);
    EXPECT_EQ(first->Zoom().PercentText(), QStringLiteral("200%"));
    EXPECT_EQ(Pane(app), QStringLiteral("200%"));
    // At 200% the 300x200 drawing is shown at 600x400.
    EXPECT_EQ(first->DrawingSize(), QSize(600, 400));
    CChildFrame* frame = app.Frame()->Drawings().ActiveChild();
    EXPECT_EQ(frame->maximumSize(), frame->MaximumRestoredSize());
    // The restored frame's maximum is the zoomed drawing plus the frame's own margins, so a
    // restored window can grow just far enough to show all of it.
    EXPECT_EQ(frame->MaximumRestoredSize(), QSize(600, 400).grownBy(frame->contentsMargins()));
    Run(app, CommandId::ZoomOut);
    Run(app, CommandId::ZoomOut);
    // Two Zoom Out steps from 200% give 67%, not a halving each time (that would give 50%).
    EXPECT_EQ(Pane(app), QStringLiteral("67%"));

    CDaubrixView* second = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(second, first);
    // The new window starts at 100% and becomes active, so the pane now reports its level instead
    // of the first window's 67%.
    EXPECT_EQ(Pane(app), QStringLiteral("100%"));
    Run(app, CommandId::ZoomIn);
    EXPECT_EQ(Pane(app), QStringLiteral("200%"));
    EXPECT_EQ(first->Zoom().PercentText(), QStringLiteral("67%")) << "the other window keeps its level";

    Run(app, CommandId::ActualSize);
    EXPECT_TRUE(second->Zoom().IsActualSize());
    EXPECT_EQ(Pane(app), QStringLiteral("100%"));
}

// Fit in Window shows the whole of a drawing larger than the workspace.
TEST_F(ZoomCommandsTest, FitInWindowShowsTheWholeDrawing)
{
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    app.Frame()->resize(800, 600);
    CDaubrixView* view = AddDrawing(app, QSize(2048, 2048));
    ASSERT_NE(view, nullptr);
    Run(app, CommandId::FitInWindow);
    EXPECT_TRUE(view->Zoom().Reduces());
    // The MDI workspace's viewport is the room Fit in Window has to fill; both sides of the scaled
    // drawing must fit in it.
    const QSize room = app.Frame()->Workspace()->viewport()->size();
    EXPECT_LE(view->DrawingSize().width(), room.width());
    EXPECT_LE(view->DrawingSize().height(), room.height());
    EXPECT_EQ(Pane(app), view->Zoom().PercentText());
}

// Show Center is a stored setting, on unless switched off.
TEST_F(ZoomCommandsTest, ShowCenterIsOnByDefaultAndRemembered)
{
    {
        CDaubrixApp app(hooks);
        ASSERT_TRUE(app.Start());
        CDaubrixView* view = AddDrawing(app, QSize(200, 100));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->Session().Tools().modes.showCentre);
        Run(app, CommandId::ShowCenter);
        EXPECT_FALSE(view->Session().Tools().modes.showCentre);
        // The test refreshes the actions itself before reading the check mark, so the mark
        // reflects the session's changed mode.
        app.Frame()->Commands().UpdateAll();
        EXPECT_FALSE(app.Frame()->Commands().Action(CommandId::ShowCenter)->isChecked());
    }
    // The inner scope has destroyed the first app; the choice must now be in the store under
    // "Settings/ShowCenter" for the second app built from the same hooks to pick it up.
    EXPECT_EQ(Store().value("Settings/ShowCenter").toBool(), false);
    CDaubrixApp again(hooks);
    ASSERT_TRUE(again.Start());
    CDaubrixView* view = AddDrawing(again, QSize(200, 100));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Session().Tools().modes.showCentre);
}
} // namespace
