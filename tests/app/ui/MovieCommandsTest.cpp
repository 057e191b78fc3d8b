#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include "AppFixture.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "app/ui/MovieCommands.h"
#include "imaging/PngSequenceWriter.h"
#include "model/CDaubrixDoc.h"
#include "view/ui/CDaubrixView.h"

namespace
{
class MovieCommandsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        CDaubrixApp::StartupHooks hooks;
        hooks.programFolder = programFolder;
        hooks.runModal = [](QDialog&) { return int(QDialog::Rejected); };
        app = std::make_unique<CDaubrixApp>(hooks);
        ASSERT_TRUE(app->Start());
        ASSERT_NE(app->Frame()->Drawings().AddDrawing(QSize(120, 90)), nullptr);
        CDaubrixView* view = ActiveView(*app);
        ASSERT_NE(view, nullptr);
        StrokeEngine& strokes = view->Session().Strokes();
        strokes.Press({20, 40}, {});
        for (int x = 30; x <= 100; x += 10)
            strokes.Move({x, 40}, {});
        strokes.Release();
        frames = (view->Session().Doc().Records().GlobCount() + 9) / 10;
        // The dialog answers with the folder of pictures; the second time it is cancelled.
        app->Frame()->Movies().SetSettingsAsker([this](QWidget*, QSize, MovieSettings& settings, QString& output) {
            ++asked;
            settings.advance = MovieSettings::Advance::GlobsPerFrame;
            settings.globsPerFrame = 10;
            settings.holdSeconds = 0;
            output = folder;
            return asked <= answersBeforeCancel;
        });
    }

    void TearDown() override
    {
        app.reset();
        ShellFixture::TearDown();
    }

    void CreateMovie()
    {
        asked = 0;
        messages.clear();
        app->Frame()->Commands().UpdateAll();
        QAction* action = app->Frame()->Commands().Action(CommandId::CreateMovie);
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
        QApplication::processEvents();
    }

    // An earlier movie of 30 frames in the folder, and a file of the user's own.
    void LeaveAnEarlierMovie()
    {
        QDir().mkpath(folder);
        for (int k = 1; k <= 30; ++k) {
            QFile frame(QDir(folder).filePath(PngSequenceWriter::FrameName(k)));
            ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
            frame.write("old");
        }
        QFile notes(QDir(folder).filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    }

    std::unique_ptr<CDaubrixApp> app;
    QString folder = workDir.filePath(QStringLiteral("frames"));
    int asked = 0;
    int answersBeforeCancel = 1;
    qsizetype frames = 0; // 10 globs a frame
};
} // namespace

// A movie replaces the frames of an earlier one only when the user agrees; No brings the
// dialog back (here cancelled), and the earlier frames stay as they were.
TEST_F(MovieCommandsTest, ReplacingAnEarlierMovieIsAskedFirst)
{
    LeaveAnEarlierMovie();
    answer = ShellMessageBox::Answer::No;
    CreateMovie();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(), "frames already holds the pictures of a movie.\nDo you want to replace them?");
    EXPECT_EQ(asked, 2) << "No opens the dialog again";
    EXPECT_EQ(PngSequenceWriter::FramesIn(folder).size(), 30);

    answer = ShellMessageBox::Answer::Yes;
    CreateMovie();
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_LT(frames, 30);
    EXPECT_EQ(PngSequenceWriter::FramesIn(folder).size(), frames) << "none of the old frames stays";
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(app->Frame()->StatusText().toStdString(), "Movie written: frames");
}

// Nothing to replace: no question, and the status bar says where the movie went.
TEST_F(MovieCommandsTest, ANewMovieIsWrittenWithoutAQuestion)
{
    CreateMovie();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(PngSequenceWriter::FramesIn(folder).size(), frames);
    EXPECT_EQ(app->Frame()->StatusText().toStdString(), "Movie written: frames");
}

// A folder that cannot be made: the movie stops with the program's message, and nothing says
// it was written.
TEST_F(MovieCommandsTest, AMovieThatCannotBeWrittenSaysSo)
{
    QFile blocking(workDir.filePath(QStringLiteral("blocking")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    folder = workDir.filePath(QStringLiteral("blocking/frames"));
    CreateMovie();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(), "Error writing file");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages[0].title.isEmpty());
    EXPECT_NE(app->Frame()->StatusText().toStdString(), "Movie written: frames");
}
