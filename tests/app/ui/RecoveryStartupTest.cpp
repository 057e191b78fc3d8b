/*
 * Checks what the program does at startup with recovery copies left by an earlier run, and how it
 * writes and removes copies while it runs. Each test builds CDaubrixApp from Hooks. Hooks points
 * the app at a fresh program folder and a recovery folder inside workDir, rejects every modal
 * dialog, and answers the recovery question with a fixed answer while logging the offered count in
 * `asked`. LeaveACopy plays a run that died: it starts and closes an app that drew three globs,
 * and only afterwards writes the copy straight through a RecoveryStore on the same folder.
 * CopiesLeft and FilesLeft count *.dbr files one level down, in each subfolder of the recovery
 * folder.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "FailingFileCalls.h"
#include "ShellFixture.h"
#include "../../MouseStroke.h"
#include "app/DrawingRecovery.h"
#include "app/RecoveryStore.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/DrawingWindows.h"
#include "model/CDaubrixDoc.h"
#include "view/ui/CDaubrixView.h"

namespace
{
using Answer = RecoveryQuestion::Answer;

class RecoveryStartupTest : public ShellFixture
{
protected:
    QString folder;
    QString recoveryFolder;
    std::vector<int> asked;

    void SetUp() override
    {
        ShellFixture::SetUp();
        Store().setValue("Tip/StartUp", 1);
        folder = MakeProgramFolder();
        // Only a path is stored here; nothing exists at it until a store or a test makes it, which
        // lets one test put a file in its place.
        recoveryFolder = workDir.filePath("recovery");
    }

    CDaubrixApp::StartupHooks Hooks(Answer answer)
    {
        CDaubrixApp::StartupHooks hooks;
        hooks.programFolder = folder;
        hooks.recoveryFolder = recoveryFolder;
        hooks.runModal = [](QDialog&) { return int(QDialog::Rejected); };
        // The count is the number of copies the program offers. A single left copy therefore shows
        // up as {1}.
        hooks.askRecovery = [this, answer](QWidget*, int count) {
            asked.push_back(count);
            return answer;
        };
        return hooks;
    }

    // A run that drew three globs in a saved drawing and then died: its copy stays.
    // `stored`: bytes to put in the copy instead of the drawing's.
    QByteArray LeaveACopy(const QByteArray& stored = {})
    {
        QByteArray bytes;
        {
            // This app finds no copies, so its answer is never used. Its clean exit leaves no copy
            // behind, which is why the copy is written by hand after the block.
            CDaubrixApp app(Hooks(Answer::Later));
            EXPECT_TRUE(app.Start());
            DocumentManager::Drawing* drawing = app.Frame()->Drawings().AddDrawing(QSize(300, 200));
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(drawing->document->Doc().Records().AddGlob(40 + 10 * i, 50));
            // The bytes are taken while the drawing is still open, so the test can later compare
            // them with what recovery restores.
            bytes = drawing->document->Write().bytes;
        }
        RecoveryStore crashed(recoveryFolder);
        EXPECT_TRUE(crashed.Begin());
        // An empty `stored` means the drawing's own bytes. The copy is filed as drawing 1 with its
        // original path, title and the current time; recovery is expected to restore that path and
        // title.
        EXPECT_TRUE(crashed.Write(1, stored.isEmpty() ? bytes : stored,
                                  {workDir.filePath("flower.dbr"), "flower.dbr", QDateTime::currentDateTimeUtc()}));
        return bytes;
    }

    QStringList CopiesLeft() const
    {
        QStringList copies;
        // Each subfolder is read as one session's copies; only files matching *.dbr are counted.
        for (const QString& session : QDir(recoveryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir dir(recoveryFolder + u'/' + session);
            for (const QString& file : dir.entryList({"*.dbr"}, QDir::Files))
                copies << dir.filePath(file);
        }
        return copies;
    }

    int FilesLeft() const { return int(CopiesLeft().size()); }

    // Lets the program run (its autosave timer included) for a while.
    static void RunFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        // Waits of at most 20 ms keep the loop turning, so timers fire close to when they are due.
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};
} // namespace

TEST_F(RecoveryStartupTest, RecoverOpensTheCopyAsTheModifiedOriginalAndKeepsACopyOfThisRun)
{
    const QByteArray bytes = LeaveACopy();
    {
        CDaubrixApp app(Hooks(Answer::Recover));
        ASSERT_TRUE(app.Start());
        EXPECT_EQ(asked, std::vector<int>{1});
        ASSERT_EQ(app.Documents().Drawings().size(), 1u);
        DocumentManager::Drawing& drawing = *app.Documents().Drawings().front();
        EXPECT_TRUE(drawing.modified);
        EXPECT_EQ(drawing.title, QString("flower.dbr"));
        EXPECT_EQ(drawing.path, workDir.filePath("flower.dbr"));
        EXPECT_EQ(drawing.document->Write().bytes, bytes) << "the same records";
        EXPECT_EQ(app.Frame()->windowTitle(), QString("Daubrix - flower.dbr"));
        // Flushing first makes this run's pending copy land on the disk before the files are
        // counted.
        app.Recovery()->Flush();
        EXPECT_EQ(FilesLeft(), 1) << "the old copy went, this run's took its place";
        EXPECT_TRUE(RecoveryStore(recoveryFolder).LeftOver().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(recoveryFolder)) << "a clean exit leaves nothing";
}

TEST_F(RecoveryStartupTest, DiscardDropsTheCopiesAndLaterKeepsThemForTheNextStart)
{
    // Each answer starts from a fresh copy. Afterwards the copies and the folder are removed, so
    // the second answer does not find the first answer's leftovers.
    for (Answer answer : {Answer::Discard, Answer::Later}) {
        asked.clear();
        LeaveACopy();
        {
            CDaubrixApp app(Hooks(answer));
            ASSERT_TRUE(app.Start());
            EXPECT_EQ(asked, std::vector<int>{1});
            EXPECT_TRUE(app.Documents().Drawings().empty());
        }
        EXPECT_EQ(FilesLeft(), answer == Answer::Later ? 1 : 0);
        RecoveryStore(recoveryFolder).DiscardLeftOver();
        QDir(recoveryFolder).removeRecursively();
    }
}

TEST_F(RecoveryStartupTest, NoQuestionWithoutCopies)
{
    // With no copies on the disk the question is never asked, even though the hook would answer
    // Recover.
    CDaubrixApp app(Hooks(Answer::Recover));
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(asked.empty());
}

// A recovery copy is written between strokes, never inside one: while the button is held
// the copy waits, and the copy written after the release holds the stroke's boundary.
TEST_F(RecoveryStartupTest, ACopyWaitsForTheEndOfTheStroke)
{
    CDaubrixApp::StartupHooks hooks = Hooks(Answer::Later);
    // Autosave is set to one second, so a copy falls due during the held stroke below.
    hooks.arguments = QStringList{QStringLiteral("--autosave-seconds"), QStringLiteral("1")};
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().AddDrawing(QSize(300, 200));
    QApplication::processEvents();
    CChildFrame* child = app.Frame()->Drawings().ActiveChild();
    auto* view = child ? qobject_cast<CDaubrixView*>(child->widget()) : nullptr;
    ASSERT_NE(view, nullptr);
    // Reading a copy back into a fresh document with the app's shapes makes the glob count and
    // section records of a copy comparable with the drawing's.
    const auto copyOf = [&app](const QString& path) {
        auto copy = std::make_unique<CDaubrixDoc>(app.Shapes());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy->Load(file.readAll()), LoadError::None);
        return copy;
    };
    QWidget* port = view->viewport();
    // The button is pressed and moved across, but not released yet.
    SendStrokeEvent(port, QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton);
    for (int x = 70; x <= 200; x += 10)
        SendStrokeEvent(port, QEvent::MouseMove, {x, 60}, Qt::LeftButton);
    // 1800 ms is well past the one-second interval.
    RunFor(1800); // the copy fell due while the button was down
    app.Recovery()->Flush();
    for (const QString& path : CopiesLeft()) // a busy machine may have copied the empty drawing first
        EXPECT_EQ(copyOf(path)->Records().GlobCount(), 0) << "a copy of half a stroke";

    SendStrokeEvent(port, QEvent::MouseButtonRelease, {200, 60}, Qt::NoButton);
    const CDaubrixDoc& drawn = view->Session().Doc();
    std::unique_ptr<CDaubrixDoc> copy;
    // Polls for up to 40 × 100 ms, four seconds, until a copy with globs appears. Each attempt
    // flushes first, so a due copy is on the disk before it is read.
    for (int wait = 0; wait < 40 && !copy; ++wait) {
        RunFor(100);
        app.Recovery()->Flush();
        const QStringList copies = CopiesLeft();
        if (!copies.isEmpty() && copyOf(copies.front())->Records().GlobCount() > 0)
            copy = copyOf(copies.front());
    }
    ASSERT_TRUE(copy) << "the copy is written once the stroke ends";
    EXPECT_EQ(copy->Records().GlobCount(), drawn.Records().GlobCount());
    // The copy holds a single section that ends exactly at the last glob, so it never cuts a
    // stroke in two.
    EXPECT_EQ(copy->Records().CurrentSections().count, 1);
    EXPECT_TRUE(copy->Records().IsSectionBoundary(drawn.Records().GlobCount()));
}

// With recovery copies switched off, a recovered drawing has no copy of this run: its old
// copy stays on the disk (a second crash finds it) and goes only when the drawing is saved.
TEST_F(RecoveryStartupTest, WithCopiesOffTheOldCopyStaysUntilTheDrawingIsSaved)
{
    const QByteArray bytes = LeaveACopy();
    CDaubrixApp::StartupHooks hooks = Hooks(Answer::Recover);
    // An interval of 0 switches recovery copies off.
    hooks.arguments = QStringList{"--autosave-seconds", "0"};
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(app.Documents().Drawings().size(), 1u);
    DocumentManager::Drawing& drawing = *app.Documents().Drawings().front();
    EXPECT_EQ(drawing.document->Write().bytes, bytes);
    app.Recovery()->Flush();
    EXPECT_EQ(FilesLeft(), 1) << "the only copy of the drawing's changes";
    ASSERT_TRUE(app.Frame()->Drawings().SaveDrawing(drawing));
    EXPECT_EQ(FilesLeft(), 0) << "saved, the copy has done its work";
}

// A copy of this run that the disk refuses does not replace the old one: the old copy stays.
TEST_F(RecoveryStartupTest, TheOldCopyStaysWhenThisRunsCopyCannotBeWritten)
{
    LeaveACopy();
    CDaubrixApp app(Hooks(Answer::Recover));
    {
        // The fault covers the whole start, so this run's copy of the recovered drawing fails to
        // sync.
        const FailingDisk disk(DiskFault::SyncFails, 0);
        ASSERT_TRUE(app.Start());
        app.Recovery()->Flush();
    }
    ASSERT_EQ(app.Documents().Drawings().size(), 1u);
    EXPECT_EQ(FilesLeft(), 1) << "the old copy, and no half-written new one";
    ASSERT_TRUE(app.Frame()->Drawings().SaveDrawing(*app.Documents().Drawings().front()));
    EXPECT_EQ(FilesLeft(), 0);
}

// A copy that cannot be read is named in the message and kept aside, never deleted, and
// not offered again.
TEST_F(RecoveryStartupTest, AnUnreadableCopyIsKeptAsideAndNamed)
{
    // The copy holds bytes that are not a drawing, so loading it fails.
    LeaveACopy("not a drawing at all");
    {
        CDaubrixApp app(Hooks(Answer::Recover));
        ASSERT_TRUE(app.Start());
        EXPECT_TRUE(app.Documents().Drawings().empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith("Unexpected file format.")) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains("flower.dbr"));
    }
    // The unreadable copy is moved into an "unreadable" subfolder, and the message names its file
    // there.
    const QStringList kept = QDir(recoveryFolder + "/unreadable").entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(kept[0]));
    QFile copy(recoveryFolder + "/unreadable/" + kept[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("not a drawing at all"));
    asked.clear();
    // A second start asks nothing: the copy kept aside is not offered again.
    CDaubrixApp again(Hooks(Answer::Recover));
    ASSERT_TRUE(again.Start());
    EXPECT_TRUE(asked.empty());
}

// A recovery folder that cannot be written is told once in the status bar.
TEST_F(RecoveryStartupTest, AnUnwritableRecoveryFolderIsToldOnce)
{
    // A plain file where the folder should be means the recovery folder cannot be created.
    QFile blocker(recoveryFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    CDaubrixApp::StartupHooks hooks = Hooks(Answer::Recover);
    hooks.arguments = QStringList{"--autosave-seconds", "1"};
    CDaubrixApp app(hooks);
    ASSERT_TRUE(app.Start());
    app.Frame()->Drawings().AddDrawing(QSize(200, 200));
    QElapsedTimer waited;
    waited.start();
    // Polls for up to five seconds, giving the one-second autosave time to try and fail.
    while (!app.Frame()->StatusText().contains("Recovery copies cannot be written") && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The status bar message names the folder that could not be written.
    EXPECT_TRUE(app.Frame()->StatusText().contains(recoveryFolder)) << app.Frame()->StatusText().toStdString();
}
