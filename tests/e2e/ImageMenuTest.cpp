#include <QColor>
#include <QImage>
#include <QJsonArray>

#include "RealProgram.h"
#include "color/ColorConversion.h"
#include "imaging/JpegFile.h"

namespace
{
// A picture of soft colour bands, written as a JPEG.
QString BandsPicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + 200 * x / size.width(), 90, 40 + 200 * y / size.height()));
    EXPECT_TRUE(WriteJpegFile(path, 90, picture).ok());
    return path;
}
} // namespace

// The Image menu in the real program: Import and Save.
class RealProgramImportTest : public RealProgramTest
{
protected:
    // Image > Import, the picture's path typed into the file dialog, then keys for the
    // Import Image dialog (Return takes its settings as they are).
    void ChooseImport(const QString& picture, const QStringList& keysForTheSettings)
    {
        Menu('i', 'i');
        const QString files = WaitForWindow(QStringLiteral("^(Open|Daubrix)$"));
        ASSERT_FALSE(files.isEmpty()) << "no file dialog: " << qPrintable(ShownWindowTitles().join(u", "));
        Focus(files);
        Type(picture);
        Key({QStringLiteral("Return")});
        const QString settings = WaitForWindow(QStringLiteral("^Import Image$"));
        ASSERT_FALSE(settings.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
        Focus(settings);
        Key(keysForTheSettings);
    }
};

TEST_F(RealProgramImportTest, ImportedGlobsShowAndUndoTakesThemBack)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QImage before = DrawingShown();
    ASSERT_NO_FATAL_FAILURE(
        ChooseImport(BandsPicture(ScratchPath(QStringLiteral("bands.jpg")), {160, 120}),
                     {QStringLiteral("Return")}));
    ASSERT_TRUE(WaitForDrawingNot(before)) << "the imported globs did not show";
    // The import lays its globs out a hundred at a time and takes no keys until it ends.
    ASSERT_TRUE(WaitForDrawingSteady()) << "the import did not end";
    Focus(MainWindow());
    Key({QStringLiteral("ctrl+z")});
    EXPECT_TRUE(WaitForDrawingShown(before))
        << DifferentPixels(DrawingShown(), before) << " pixels still differ after Ctrl+Z";
}

// A PNG under an upper-case name imports like any picture; its clear half shows the
// drawing's paper, so the new globs take the paper's colour.
TEST_F(RealProgramImportTest, APngWithClearPartsImportsOverThePaper)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QJsonObject before = Info(drawingFile);
    const QColor paper(before.value(QStringLiteral("backgroundColor")).toString());
    QImage half(120, 90, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 60; ++x)
            half.setPixel(x, y, qRgba(250, 200, 20, 255));
    const QString picture = ScratchPath(QStringLiteral("HALF.PNG"));
    ASSERT_TRUE(half.save(picture, "PNG"));
    const QImage shown = DrawingShown();
    // The settings as they are: the background (the top-left colour, the yellow half) is left
    // out, so the globs that come are those of the clear half.
    ASSERT_NO_FATAL_FAILURE(ChooseImport(picture, {QStringLiteral("Return")}));
    ASSERT_TRUE(WaitForDrawingNot(shown)) << "the imported globs did not show";
    ASSERT_TRUE(WaitForDrawingSteady()) << "the import did not end";
    Focus(MainWindow());
    Key({QStringLiteral("ctrl+s")});
    const int oldGlobs = before.value(QStringLiteral("globCount")).toInt();
    QJsonObject after;
    ASSERT_TRUE(WaitFor(Ms(5000), [&] {
        after = Info(drawingFile);
        return after.value(QStringLiteral("globCount")).toInt() > oldGlobs;
    })) << "the saved drawing has no new globs";
    const HsvColor paperColour = RgbToHsvColor(paper.red(), paper.green(), paper.blue());
    bool paperGlobs = false;
    for (const QJsonValue& change : after.value(QStringLiteral("colorChanges")).toArray()) {
        const QJsonArray c = change.toArray();
        paperGlobs = paperGlobs || (c[0].toInt() >= oldGlobs && std::abs(c[3].toInt() - paperColour.value) <= 2 &&
                                    std::abs(c[2].toInt() - paperColour.saturation) <= 2);
    }
    EXPECT_TRUE(paperGlobs) << "no new glob has the paper's colour " << qPrintable(paper.name());
}

// Esc pressed as the import starts (while the large picture is still being read) is seen at
// the import's first check: the question comes up, and OK stops the import. Whatever it had
// added stays hidden, said so in a second box, so the drawing shows as it was.
TEST_F(RealProgramImportTest, EscThenOkCancelsTheImport)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QImage before = DrawingShown();
    const QString big = BandsPicture(ScratchPath(QStringLiteral("big.jpg")), {4000, 3000});
    ASSERT_NO_FATAL_FAILURE(ChooseImport(big, {QStringLiteral("Return"), QStringLiteral("Escape")}));
    const QString question = WaitForWindow(QStringLiteral("^Daubrix$"));
    ASSERT_FALSE(question.isEmpty()) << "no question after Esc: "
                                     << qPrintable(ShownWindowTitles().join(u", "));
    Focus(question);
    Key({QStringLiteral("Return")});
    // Stopped while placing or drawing, the globs stay as the redo tail and a box says so.
    QString hidden;
    WaitFor(Ms(1000), [&] {
        hidden = FindWindow(QStringLiteral("^Daubrix$"));
        return !hidden.isEmpty() && hidden != question;
    });
    if (!hidden.isEmpty() && hidden != question) {
        Focus(hidden);
        Key({QStringLiteral("Return")});
    }
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Daubrix$")));
    EXPECT_TRUE(WaitForDrawingShown(before)) << "the cancelled import left globs on the drawing";
}

// Image > Save: the file named in the save dialog holds the picture the window shows.
TEST_F(RealProgramImportTest, SaveImageWritesWhatTheWindowShows)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    Menu('i', 's');
    const QString files = WaitForWindow(QStringLiteral("^(Save As|Save|Daubrix)$"));
    ASSERT_FALSE(files.isEmpty()) << "no save dialog: " << qPrintable(ShownWindowTitles().join(u", "));
    Focus(files);
    const QString saved = ScratchPath(QStringLiteral("shown.png"));
    Type(saved);
    Key({QStringLiteral("Return")});
    QImage written;
    WaitFor(Ms(5000), [&] { return !(written = QImage(saved)).isNull(); }, 100);
    ASSERT_FALSE(written.isNull()) << "no picture was saved";
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), Export(drawingFile).convertToFormat(QImage::Format_RGB32));
}
