#include <QFileInfo>
#include <QImage>

#include "RealProgram.h"
#include "imaging/JpegFile.h"

// The main window and its drawing windows in the real program: closing while long work
// runs, Ctrl+W once a drawing window has the keyboard, and a drawing opened beside a
// maximised one.
class RealProgramFrameTest : public RealProgramTest
{
protected:
    int Globs(const QString& drawing) { return Info(drawing).value(QStringLiteral("globCount")).toInt(-1); }

    // The question a close asks about an unsaved drawing, answered with a key.
    void AnswerSaveChanges(const QString& key)
    {
        const QString question = WaitForWindow(QStringLiteral("^Daubrix$"), Ms(30000));
        ASSERT_FALSE(question.isEmpty()) << "no question about the unsaved drawing: "
                                         << qPrintable(ShownWindowTitles().join(u", "));
        Focus(question);
        Key({key});
    }

    void ExpectCleanExit()
    {
        ASSERT_TRUE(WaitForExit(Ms(5000))) << "still running, showing: "
                                           << qPrintable(ShownWindowTitles().join(u", "));
        EXPECT_EQ(ExitCode(), 0);
    }
};

// A close request of the main window while an import runs: the program lives, the import
// ends, then the close asks about the drawing as usual, and Yes saves it with the import.
TEST_F(RealProgramFrameTest, ClosingTheMainWindowDuringAnImportWaitsForItThenAsks)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const int before = Globs(drawingFile);
    QImage picture(2400, 1800, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x / 12, 90, 40 + y / 9));
    const QString path = ScratchPath(QStringLiteral("big.jpg"));
    ASSERT_TRUE(WriteJpegFile(path, 90, picture).ok());

    Menu('i', 'i');
    const QString files = WaitForWindow(QStringLiteral("^(Open|Daubrix)$"));
    ASSERT_FALSE(files.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(files);
    Type(path);
    Key({QStringLiteral("Return")});
    const QString settings = WaitForWindow(QStringLiteral("^Import Image$"));
    ASSERT_FALSE(settings.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(settings);
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Import Image$")));
    ASSERT_TRUE(RequestClose(MainWindow()));

    ASSERT_NO_FATAL_FAILURE(AnswerSaveChanges(QStringLiteral("y")));
    ASSERT_NO_FATAL_FAILURE(ExpectCleanExit());
    EXPECT_GT(Globs(drawingFile), before) << "the import did not reach the saved drawing";
}

// The same during Create movie: the movie is finished (no partial file left), then the
// close asks about the changed drawing.
TEST_F(RealProgramFrameTest, ClosingTheMainWindowDuringAMovieWaitsForItThenAsks)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    StrokeDrawing({{60, 60}, {90, 70}, {120, 80}});
    Menu('i', 'c');
    const QString dialog = WaitForWindow(QStringLiteral("^Create movie$"));
    ASSERT_FALSE(dialog.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(dialog);
    // 60 frames a second and a 5-second hold: long enough to close in the middle.
    Key({QStringLiteral("alt+r"), QStringLiteral("ctrl+a"), QStringLiteral("6"), QStringLiteral("0"),
         QStringLiteral("alt+h"), QStringLiteral("ctrl+a"), QStringLiteral("5"), QStringLiteral("Return")});
    const QFileInfo drawing(drawingFile);
    const QString movie = drawing.absolutePath() + u'/' + drawing.completeBaseName() + QStringLiteral(".mp4");
    ASSERT_TRUE(WaitFor(Ms(5000), [&] { return QFile::exists(movie + ".part"); }, 20)) << "the movie did not start";
    ASSERT_TRUE(RequestClose(MainWindow()));
    EXPECT_TRUE(Running());

    ASSERT_NO_FATAL_FAILURE(AnswerSaveChanges(QStringLiteral("n")));
    ASSERT_NO_FATAL_FAILURE(ExpectCleanExit());
    EXPECT_GT(QFileInfo(movie).size(), 1000) << "the movie was not finished";
    EXPECT_FALSE(QFile::exists(movie + ".part"));
}

// With the drawing window holding the keyboard, Ctrl+W is Clear and asks its question.
TEST_F(RealProgramFrameTest, CtrlWInTheDrawingWindowAsksToClear)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    StrokeDrawing({{60, 60}, {90, 70}, {120, 80}});
    Key({QStringLiteral("ctrl+w")});
    const QString question = WaitForWindow(QStringLiteral("^Confirm$"));
    ASSERT_FALSE(question.isEmpty()) << "Ctrl+W did nothing: " << qPrintable(ShownWindowTitles().join(u", "))
                                     << "\n" << qPrintable(ProgramOutput());
    Focus(question);
    Key({QStringLiteral("Escape")});
    EXPECT_FALSE(ProgramOutput().contains(QStringLiteral("Ambiguous shortcut")));
}

// A drawing opened while the first window is maximised shows whole on the screen and takes
// a stroke at once.
TEST_F(RealProgramFrameTest, ADrawingOpenedBesideAMaximisedWindowShowsWholeAndTakesAStroke)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QString second = MakeExampleDrawing(QStringLiteral("second.dbr"));
    const int before = Globs(second);
    // A double click on the window's title bar maximises it.
    const QPoint title = DrawingOnScreen().topLeft() + QPoint(40, -10) - WindowRect(MainWindow()).topLeft();
    ASSERT_TRUE(Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), MainWindow(),
                         QString::number(title.x()), QString::number(title.y()), QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")})
                    .Ok());
    ASSERT_TRUE(WaitForDrawingSteady());

    Key({QStringLiteral("ctrl+o")});
    const QString files = WaitForWindow(QStringLiteral("^(Open|Daubrix)$"));
    ASSERT_FALSE(files.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(files);
    Type(second);
    Key({QStringLiteral("Return")});
    ASSERT_NO_FATAL_FAILURE(WaitForDrawing(second)) << qPrintable(ShownWindowTitles().join(u", "));
    StrokeDrawing({{60, 60}, {90, 70}, {120, 80}});
    Key({QStringLiteral("ctrl+s")});
    EXPECT_TRUE(WaitFor(Ms(5000), [&] { return Globs(second) > before; }, 100)) << "the stroke did not reach the drawing";
}
