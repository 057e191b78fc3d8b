#include <QFile>
#include <QProcess>

#include "RealProgram.h"

namespace
{
const std::vector<QPoint> kStroke = {{60, 60}, {90, 75}, {120, 90}, {150, 105}};

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Another program writes the drawing's file while the window has it open: Ctrl+S asks
// before writing over it; No keeps the other program's file, Yes writes the window's.
TEST_F(RealProgramTest, SaveAsksBeforeWritingOverAFileChangedOnTheDisk)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    StrokeDrawing(kStroke);
    const QString theirs = MakeExampleDrawing(QStringLiteral("theirs.dbr"));
    QFile::remove(ScratchPath(QStringLiteral("swap.dbr")));
    ASSERT_TRUE(QFile::copy(theirs, ScratchPath(QStringLiteral("swap.dbr"))));
    ASSERT_TRUE(QFile::remove(drawingFile));
    ASSERT_TRUE(QFile::rename(ScratchPath(QStringLiteral("swap.dbr")), drawingFile)); // a save of theirs
    const QByteArray written = Bytes(drawingFile);

    for (const QString& answer : {QStringLiteral("n"), QStringLiteral("y")}) {
        Focus(MainWindow());
        Key({QStringLiteral("ctrl+s")});
        const QString question = WaitForWindow(QStringLiteral("^Daubrix$"));
        ASSERT_FALSE(question.isEmpty()) << "no question before writing over the file: "
                                         << qPrintable(ShownWindowTitles().join(u", "));
        Focus(question);
        Key({QStringLiteral("alt+") + answer});
        ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Daubrix$")));
        if (answer == QLatin1String("n")) {
            EXPECT_EQ(Bytes(drawingFile), written) << "No wrote over the other program's file";
        }
    }
    EXPECT_TRUE(WaitFor(Ms(5000), [&] { return Bytes(drawingFile) != written; }, 100)) << "Yes did not save";
}

// Save As onto the file of a drawing open in another window is refused with a message; the
// file and both drawings stay as they were.
TEST_F(RealProgramTest, SaveAsOntoADrawingOpenInAnotherWindowIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QByteArray before = Bytes(drawingFile);
    Key({QStringLiteral("ctrl+n")});
    const QString size = WaitForWindow(QStringLiteral("^New Drawing$"));
    ASSERT_FALSE(size.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(size);
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^New Drawing$")));
    ASSERT_NO_FATAL_FAILURE(WaitForTitle(QStringLiteral("Daubrix1")));
    Menu('f', 'a');
    const QString files = WaitForWindow(QStringLiteral("^Save As$"));
    ASSERT_FALSE(files.isEmpty()) << "no save dialog: " << qPrintable(ShownWindowTitles().join(u", "));
    Focus(files);
    Type(drawingFile);
    Key({QStringLiteral("Return")});
    // The file dialog asks whether to replace the file (a second "Save As" window): yes.
    QString refusal;
    WaitFor(Ms(5000), [&] {
        refusal = FindWindow(QStringLiteral("^Daubrix$"));
        if (!refusal.isEmpty())
            return true;
        const RunResult found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral("^Save As$")});
        for (const QString& window : QString::fromLatin1(found.out).split(u'\n', Qt::SkipEmptyParts)) {
            if (window.trimmed() != files) {
                Focus(window.trimmed());
                Key({QStringLiteral("alt+y")});
            }
        }
        return false;
    }, 200);
    ASSERT_FALSE(refusal.isEmpty()) << "no message: " << qPrintable(ShownWindowTitles().join(u", "));
    Focus(refusal);
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Daubrix$")));
    EXPECT_EQ(Bytes(drawingFile), before) << "the other window's drawing was written over";
    EXPECT_FALSE(FindWindow(QStringLiteral("Daubrix1")).isEmpty()) << "the new drawing took the file's name";
}
