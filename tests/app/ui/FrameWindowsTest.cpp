#include <deque>
#include <functional>
#include <map>
#include <set>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include "AppFixture.h"
#include "../../MouseStroke.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "imaging/JpegFile.h"
#include "model/CDaubrixDoc.h"
#include "edit/OneShotModes.h"
#include "view/ui/CDaubrixView.h"
#include "view/ui/CHistoryWnd.h"

// The main window and its drawing windows: closing while long work runs, the keys of the
// windows' own menus, windows opened beside a maximised one, the history slider of an
// opened drawing, and Esc in full screen.
namespace
{
// Answers the first modal dialog a command opens.
class FirstDialog
{
public:
    explicit FirstDialog(std::function<void(QDialog&)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !m_answer)
                return;
            std::exchange(m_answer, {})(*dialog);
        });
        m_timer.start();
    }

private:
    std::function<void(QDialog&)> m_answer;
    QTimer m_timer;
};

bool SettleUntil(const std::function<bool()>& done, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QString TwoColourPicture(const QString& path)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(230, 30, 30));
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 60; ++x)
            picture.setPixel(x, y, qRgb(30, 30, 230));
    EXPECT_TRUE(WriteJpegFile(path, 95, picture).ok());
    return path;
}

class FrameWindowsTest : public AppFixture
{
protected:
    CDaubrixApp::StartupHooks Hooks()
    {
        CDaubrixApp::StartupHooks hooks;
        hooks.programFolder = programFolder;
        hooks.choosePicture = [this](QWidget*) { return chosenPicture; };
        return hooks;
    }

    bool AskedToSave() const
    {
        return std::any_of(messages.begin(), messages.end(),
                           [](const UserMessage& m) { return m.text.startsWith(QStringLiteral("Save changes to ")); });
    }

    QString chosenPicture;
};
} // namespace

// A close request while the import runs (its Esc checks run the event loop) waits: the
// import ends with every window in place, then the close goes ahead and asks about the
// unsaved drawing as usual. Exit, the window manager's close and Ctrl+F4 all arrive as
// such a request for the main window or the drawing window.
TEST_F(FrameWindowsTest, ACloseDuringAnImportWaitsForItsEndThenAsksAsUsual)
{
    for (const bool wholeProgram : {true, false}) {
        SCOPED_TRACE(wholeProgram ? "main window" : "drawing window");
        messages.clear();
        answer = ShellMessageBox::Answer::No;
        CDaubrixApp app(Hooks());
        ASSERT_TRUE(app.Start());
        CDaubrixView* view = AddDrawing(app, QSize(60, 40));
        ASSERT_NE(view, nullptr);
        QPointer<QWidget> target = wholeProgram ? static_cast<QWidget*>(app.Frame())
                                                : app.Frame()->Drawings().ActiveChild();
        int closed = 0;
        QObject::connect(app.Frame(), &CMainFrame::Closed, [&closed] { ++closed; });
        chosenPicture = TwoColourPicture(workDir.filePath("two.jpg"));
        FirstDialog accept([target](QDialog& dialog) {
            for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
                if (radio->text() == "Keep" || radio->text() == "Ordered")
                    radio->setChecked(true);
            // Seen at the import's first Esc check.
            QTimer::singleShot(0, target, [target] { target->close(); });
            dialog.accept();
        });
        Trigger(app, CommandId::ImportImage);

        ASSERT_EQ(ViewOf(app.Frame()->Drawings().ActiveChild()), view) << "the window went during the import";
        EXPECT_GT(view->Session().Doc().Records().GlobCount(), 0) << "the import did not end normally";
        EXPECT_EQ(view->Session().Canvas().HistoryPosition(), view->Session().Doc().Records().GlobCount());
        EXPECT_FALSE(AskedToSave()) << "asked while the import ran";

        ASSERT_TRUE(SettleUntil([&] { return app.Frame()->Drawings().ActiveChild() == nullptr; }))
            << "the close was not carried out after the import";
        EXPECT_TRUE(AskedToSave()) << messages.size() << " messages";
        EXPECT_EQ(closed, wholeProgram ? 1 : 0);
    }
}

// Every key the running program has — its commands and the drawing windows' own menus —
// belongs to one action, so none is lost as ambiguous (Ctrl+W is Clear, not Close).
TEST_F(FrameWindowsTest, NoKeyOfTheRunningProgramBelongsToTwoActions)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().AddDrawing(QSize(200, 100));
    ASSERT_NE(ActiveView(app), nullptr);
    app.Frame()->Commands().UpdateAll();
    // Menus are windows of their own as well as children: each action counts once.
    std::set<QAction*> actions;
    std::set<QShortcut*> shortcuts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAction* action : window->findChildren<QAction*>())
            actions.insert(action);
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            shortcuts.insert(shortcut);
    }
    std::map<QString, QStringList> owners;
    for (QAction* action : actions)
        for (const QKeySequence& key : action->shortcuts())
            if (!key.isEmpty())
                owners[key.toString()].append(action->text() + u'@' +
                                              QString::fromLatin1(action->parent()->metaObject()->className()));
    for (QShortcut* shortcut : shortcuts)
        for (const QKeySequence& key : shortcut->keys())
            owners[key.toString()].append(QStringLiteral("a shortcut"));
    for (const auto& [key, actions] : owners)
        EXPECT_EQ(actions.size(), 1) << key.toStdString() << ": " << actions.join(u", ").toStdString();
    EXPECT_EQ(owners["Ctrl+W"], QStringList{"&Clear@CMainFrame"});
    EXPECT_EQ(owners["Ctrl+F4"].size(), 1) << "the drawing window's menu keeps its other close key";
}

// A drawing opened while another drawing window is maximised opens maximised too, shows the
// drawing whole and centred, and takes strokes at once.
TEST_F(FrameWindowsTest, ADrawingOpenedBesideAMaximisedOneIsShownWholeAndTakesStrokes)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    app.Frame()->resize(1000, 800);
    QApplication::processEvents();
    DrawingWindows& drawings = app.Frame()->Drawings();
    drawings.AddDrawing(QSize(200, 200));
    ASSERT_NE(ActiveView(app), nullptr);
    drawings.ActiveChild()->showMaximized();
    QApplication::processEvents();
    const QSize workspace = app.Frame()->Workspace()->viewport()->size();

    for (const QSize size : {QSize(300, 250), QSize(500, 400)}) {
        SCOPED_TRACE(size.width());
        drawings.AddDrawing(size);
        CDaubrixView* view = ActiveView(app);
        ASSERT_NE(view, nullptr);
        CChildFrame* child = drawings.ActiveChild();
        EXPECT_TRUE(child->isMaximized());
        EXPECT_TRUE(child->IsMaximizedFrame());
        EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), workspace)) << "not over the whole workspace";
        const QPoint offset((workspace.width() - size.width()) / -2, (workspace.height() - size.height()) / -2);
        EXPECT_EQ(view->DrawingOffset(), offset);
        // The drawing lies whole in the window.
        const QRect shown(view->viewport()->mapTo(child, -offset), size);
        EXPECT_TRUE(child->rect().contains(shown)) << "cut off";

        const int before = view->Session().Doc().Records().GlobCount();
        const QPoint middle = view->ToWindow(QPoint(size.width() / 2, size.height() / 2));
        Stroke(view->viewport(), {middle, middle + QPoint(20, 0)});
        EXPECT_GT(view->Session().Doc().Records().GlobCount(), before);
    }
}

// An opened drawing shows its history at once, whether or not a window manager ever gives
// its window the keyboard.
TEST_F(FrameWindowsTest, AnOpenedDrawingShowsItsHistoryPositionAtOnce)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    DrawingWindows& drawings = app.Frame()->Drawings();
    DocumentManager::Drawing* made = drawings.AddDrawing(QSize(200, 100));
    CDaubrixView* view = ActiveView(app);
    ASSERT_NE(view, nullptr);
    Stroke(view->viewport(), {{20, 30}, {60, 30}});
    Stroke(view->viewport(), {{20, 60}, {60, 60}});
    const int globs = view->Session().Doc().Records().GlobCount();
    ASSERT_GT(globs, 0);
    const QString path = workDir.filePath("two strokes.dbr");
    ASSERT_TRUE(app.Documents().Save(*made, path).ok());
    drawings.ActiveChild()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(drawings.ActiveChild(), nullptr);

    auto* history = app.Frame()->findChild<CHistoryWnd*>();
    ASSERT_NE(history, nullptr);
    auto* slider = history->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // Nobody gives the new window the keyboard: another window keeps it.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QApplication::processEvents();
    ASSERT_NE(drawings.OpenDrawing(path), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(slider->maximum(), globs);
    EXPECT_EQ(slider->value(), globs);
}

// Esc leaves full screen, unless it ends a one-shot mode first.
TEST_F(FrameWindowsTest, EscLeavesFullScreenWhenNoOneShotModeIsOn)
{
    CDaubrixApp app(Hooks());
    ASSERT_TRUE(app.Start());
    CDaubrixView* view = AddDrawing(app, QSize(200, 100));
    ASSERT_NE(view, nullptr);
    const auto esc = [view] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
    };
    Trigger(app, CommandId::FullScreen);
    ASSERT_EQ(app.Frame()->ScreenStage(), 3);
    Trigger(app, CommandId::MoveCenter);
    esc();
    EXPECT_EQ(app.Frame()->ScreenStage(), 3) << "the Esc that ends Move Center keeps full screen";
    esc();
    EXPECT_EQ(app.Frame()->ScreenStage(), 0);
    esc();
    EXPECT_EQ(app.Frame()->ScreenStage(), 0) << "Esc out of full screen changes nothing";
}
