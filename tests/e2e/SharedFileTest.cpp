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
