#pragma once

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "view/ui/CDaubrixView.h"

// The whole program started in a test: no Tip of the Day, a program folder of its own, and
// the ways a test reaches its drawing windows and runs its commands.
class AppFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Store().setValue("Tip/StartUp", 1);
        programFolder = MakeProgramFolder();
    }

    static CDaubrixView* ViewOf(QMdiSubWindow* child)
    {
        return child ? qobject_cast<CDaubrixView*>(child->widget()) : nullptr;
    }

    // The window's first update makes its images; that waits for the event loop.
    static CDaubrixView* ActiveView(CDaubrixApp& app)
    {
        QApplication::processEvents();
        return ViewOf(app.Frame()->Drawings().ActiveChild());
    }

    // A new drawing of this size in a window of its own, which becomes the active one.
    static CDaubrixView* AddDrawing(CDaubrixApp& app, QSize size)
    {
        app.Frame()->Drawings().AddDrawing(size);
        return ActiveView(app);
    }

    // Runs a command as its button would, once the buttons are up to date; it must be enabled.
    static void Trigger(CDaubrixApp& app, CommandId id)
    {
        app.Frame()->Commands().UpdateAll();
        QAction* action = app.Frame()->Commands().Action(id);
        ASSERT_TRUE(action && action->isEnabled()) << static_cast<int>(id);
        action->trigger();
    }

    // The same, and what it left for the event loop is done.
    static void Run(CDaubrixApp& app, CommandId id)
    {
        Trigger(app, id);
        QApplication::processEvents();
    }

    static bool Enabled(CDaubrixApp& app, CommandId id)
    {
        app.Frame()->Commands().UpdateAll();
        return app.Frame()->Commands().Action(id)->isEnabled();
    }

    QString programFolder;
};
