// The manual's pictures, taken from the real program on its own X server with the
// real-program tests' machinery. Run through tools/make_manual_pictures.sh, which gives the
// folder to write into (DAUBRIX_MANUAL_PICTURES) and makes the files small afterwards.
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QThread>

#include "RealProgram.h"
#include "app/HeadlessDrawing.h"
#include "model/CDaubrixDoc.h"

namespace
{
// Where the Simulate Depth dialog lays out two of its radio buttons, in the dialog.
const QPoint kEntireDrawing(30, 48);
const QPoint kChromaDepth(190, 75);
// Where the Create movie dialog shows its file name.
const QPoint kMovieFile(150, 78);

QString OutputFolder()
{
    return qEnvironmentVariable("DAUBRIX_MANUAL_PICTURES");
}

// An empty drawing of one colour, so the program can be found on the screen by it.
QString EmptyDrawing(const QString& path, QSize size, RgbColor background, const QString& programFolder)
{
    HeadlessDrawing d(1);
    QString message;
    EXPECT_TRUE(d.LoadShapes(programFolder, message)) << qPrintable(message);
    EXPECT_TRUE(d.Doc().NewDrawing(size.width(), size.height()));
    d.Doc().SetBackgroundColor(background);
    EXPECT_TRUE(d.Save(path, message)) << qPrintable(message);
    return path;
}

// A still life to import: a flower in a blue pot on plain white, which Import leaves out.
QImage StillLife(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    p.setPen(QPen(QColor(60, 130, 50), w * 0.03));
    p.drawLine(QPointF(w * 0.5, h * 0.4), QPointF(w * 0.5, h * 0.72));
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(w * 0.5, h * 0.6);
        leaf.quadTo(w * (0.5 + side * 0.12), h * 0.48, w * (0.5 + side * 0.2), h * 0.55);
        leaf.quadTo(w * (0.5 + side * 0.1), h * 0.64, w * 0.5, h * 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 60));
        p.drawPath(leaf);
    }
    const QPointF heart(w * 0.5, h * 0.34);
    for (int i = 0; i < 14; ++i) {
        p.save();
        p.translate(heart);
        p.rotate(i * 360.0 / 14);
        QRadialGradient petal(QPointF(0, -h * 0.14), h * 0.1);
        petal.setColorAt(0, QColor(255, 220, 60));
        petal.setColorAt(1, QColor(230, 150, 20));
        p.setBrush(petal);
        p.drawEllipse(QPointF(0, -h * 0.13), w * 0.045, h * 0.1);
        p.restore();
    }
    QRadialGradient middle(heart - QPointF(w * 0.02, h * 0.02), h * 0.08);
    middle.setColorAt(0, QColor(150, 90, 40));
    middle.setColorAt(1, QColor(70, 40, 20));
    p.setBrush(middle);
    p.drawEllipse(heart, w * 0.08, h * 0.08);
    QLinearGradient pot(QPointF(w * 0.35, 0), QPointF(w * 0.65, 0));
    pot.setColorAt(0, QColor(30, 60, 140));
    pot.setColorAt(0.4, QColor(90, 140, 230));
    pot.setColorAt(1, QColor(20, 40, 110));
    p.setBrush(pot);
    QPainterPath body;
    body.moveTo(w * 0.34, h * 0.7);
    body.lineTo(w * 0.66, h * 0.7);
    body.lineTo(w * 0.6, h * 0.94);
    body.lineTo(w * 0.4, h * 0.94);
    body.closeSubpath();
    p.drawPath(body);
    return picture;
}

// A spiral arm from near the centre outwards, in drawing coordinates.
std::vector<QPoint> SpiralArm(QPoint centre, int reach)
{
    std::vector<QPoint> points;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double r = 18 + reach * t;
        const double a = 2.6 * t;
        points.emplace_back(centre.x() + int(r * std::cos(a)), centre.y() + int(r * std::sin(a)));
    }
    return points;
}
} // namespace

class ManualPictures : public RealProgramTest
{
protected:
    void SetUp() override
    {
        if (OutputFolder().isEmpty())
            GTEST_SKIP() << "DAUBRIX_MANUAL_PICTURES names no folder";
        RealProgramTest::SetUp();
        // A main window smaller than the screen, with the palettes beside it.
        settings[QStringLiteral("Settings/appWindowX2")] = 899;
        settings[QStringLiteral("Settings/appWindowY2")] = 659;
        settings[QStringLiteral("Settings/shapesWindowX1")] = 910;
        settings[QStringLiteral("Settings/shapesWindowX2")] = 1060;
        settings[QStringLiteral("Settings/shapesWindowY1")] = 30;
        settings[QStringLiteral("Settings/shapesWindowY2")] = 140;
        settings[QStringLiteral("Settings/colorsWindowX1")] = 910;
        settings[QStringLiteral("Settings/colorsWindowY1")] = 170;
        settings[QStringLiteral("Settings/undoSliderX1")] = 910;
        settings[QStringLiteral("Settings/undoSliderY1")] = 320;
    }

    void Save(const QImage& picture, const QString& name)
    {
        ASSERT_FALSE(picture.isNull()) << qPrintable(name);
        ASSERT_TRUE(picture.save(QDir(OutputFolder()).filePath(name))) << qPrintable(name);
    }

    void SaveWindow(const QString& titlePattern, const QString& name)
    {
        const QString window = WaitForWindow(titlePattern);
        ASSERT_FALSE(window.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
        QThread::msleep(300); // its first paint
        Save(Screenshot().copy(WindowRect(window)), name);
    }

    QString ProgramFolder() const { return QFileInfo(ProgramPath(QStringLiteral("daubrix"))).path() + u'/'; }

    void StartOnEmptyDrawing(QSize size)
    {
        drawingFile = EmptyDrawing(ScratchPath(QStringLiteral("empty.dbr")), size, MakeRgb(18, 22, 34),
                                   ProgramFolder());
        ASSERT_NO_FATAL_FAILURE(Launch({drawingFile}));
        ASSERT_NO_FATAL_FAILURE(WaitForDrawing(drawingFile));
    }
};

TEST_F(ManualPictures, TheWindowAndItsPalettes)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    // Every shape in a colour of its own, from the Shapes window's menu.
    const QString shapes = WaitForWindow(QStringLiteral("^Shapes$"));
    ASSERT_FALSE(shapes.isEmpty());
    const qsizetype before = VisibleWindowCount();
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), shapes, QStringLiteral("17"),
             QStringLiteral("17"), QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(WaitFor(Ms(3000), [&] { return VisibleWindowCount() > before; })) << "no menu";
    Key({QStringLiteral("r")}); // All random colors
    ASSERT_TRUE(WaitFor(Ms(3000), [&] { return VisibleWindowCount() == before; }));
    QThread::msleep(500);

    // The windows on a plain desktop, as one picture.
    const QImage screen = Screenshot();
    std::vector<QRect> windows{WindowRect(MainWindow())};
    QRect all = windows.front();
    for (const char* palette : {"^Shapes$", "^Colors$", "^Drawing History$"}) {
        windows.push_back(WindowRect(WaitForWindow(QLatin1String(palette))));
        all |= windows.back();
    }
    QImage desktop(all.size(), QImage::Format_RGB32);
    desktop.fill(QColor(196, 202, 210));
    QPainter p(&desktop);
    for (const QRect& window : windows)
        p.drawImage(window.topLeft() - all.topLeft(), screen.copy(window));
    p.end();
    Save(desktop.scaledToWidth(620, Qt::SmoothTransformation), QStringLiteral("main-window.png"));
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^Shapes$"), QStringLiteral("shapes-window.png")));
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^Colors$"), QStringLiteral("colors-window.png")));
    ASSERT_NO_FATAL_FAILURE(
        SaveWindow(QStringLiteral("^Drawing History$"), QStringLiteral("history-window.png")));

    Focus(MainWindow());
    Key({QStringLiteral("ctrl+n")});
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^New Drawing$"), QStringLiteral("new-drawing.png")));
    Key({QStringLiteral("Escape")});
}

// One stroke across a strip in each drawing mode, each in a program started with that mode.
TEST_F(ManualPictures, DrawingModes)
{
    struct Mode
    {
        const char* picture;
        std::vector<std::pair<const char*, int>> settings;
        bool clicks = false; // Lines: rows between clicks instead of a stroke
    };
    const Mode modes[] = {
        {"modes-plain.png", {}},
        {"modes-jitter.png", {{"Settings/Jitter", 1}, {"Settings/JitterAmount", 5}}},
        {"modes-skipping.png", {{"Settings/Skipping", 1}, {"Settings/SkippingAmount", 3}}},
        {"modes-lines.png", {{"Settings/LineMode", 1}, {"Settings/LineDensity", 3}}, true},
    };
    const QSize size(300, 100);
    std::vector<QPoint> wave;
    for (int x = 20; x <= 280; x += 4)
        wave.emplace_back(x, 50 + int(28 * std::sin(x / 30.0)));
    for (const Mode& mode : modes) {
        settings[QStringLiteral("Settings/Polar")] = 0;
        settings[QStringLiteral("Settings/Jitter")] = 0;
        settings[QStringLiteral("Settings/Skipping")] = 0;
        settings[QStringLiteral("Settings/LineMode")] = 0;
        settings[QStringLiteral("Settings/AutoHue")] = 3;
        settings[QStringLiteral("Settings/AutoHueSpeed")] = 10;
        for (const auto& [name, value] : mode.settings)
            settings[QLatin1String(name)] = value;
        ASSERT_NO_FATAL_FAILURE(StartOnEmptyDrawing(size));
        const QImage empty = DrawingShown();
        if (mode.clicks) {
            for (QPoint at : {QPoint(20, 70), QPoint(110, 25), QPoint(190, 75), QPoint(280, 30)})
                ClickDrawing(at);
        } else {
            StrokeDrawing(wave);
        }
        ASSERT_TRUE(WaitForDrawingNot(empty)) << mode.picture;
        ASSERT_TRUE(WaitForDrawingSteady());
        Save(DrawingShown(), QLatin1String(mode.picture));
        KillProgram();
    }
}

// The same stroke with 5 copies round the centre, then with 12 (the 4 key adds one).
TEST_F(ManualPictures, PolarMirrorFiveAndTwelve)
{
    settings[QStringLiteral("Settings/Polar")] = 1;
    settings[QStringLiteral("Settings/PolarCount")] = 5;
    settings[QStringLiteral("Settings/Jitter")] = 0;
    settings[QStringLiteral("Settings/AutoHue")] = 3;
    settings[QStringLiteral("Settings/AutoHueSpeed")] = 10;
    const QSize size(300, 300);
    ASSERT_NO_FATAL_FAILURE(StartOnEmptyDrawing(size));
    const QImage empty = DrawingShown();
    const std::vector<QPoint> arm = SpiralArm({size.width() / 2 - 3, size.height() / 2 - 2}, 120);
    StrokeDrawing(arm);
    ASSERT_TRUE(WaitForDrawingNot(empty));
    ASSERT_TRUE(WaitForDrawingSteady());
    Save(DrawingShown(), QStringLiteral("polar-5.png"));

    Key({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(WaitForDrawingShown(empty)) << "Undo left the stroke";
    for (int i = 0; i < 7; ++i)
        Key({QStringLiteral("4")});
    StrokeDrawing(arm);
    ASSERT_TRUE(WaitForDrawingNot(empty));
    ASSERT_TRUE(WaitForDrawingSteady());
    Save(DrawingShown(), QStringLiteral("polar-12.png"));
}

// The example drawing before Simulate Depth, with Light and with ChromaDepth.
TEST_F(ManualPictures, SimulateDepthLightAndChromaDepth)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    const QImage before = DrawingShown();
    Save(before.scaledToWidth(200, Qt::SmoothTransformation), QStringLiteral("depth-before.png"));

    Key({QStringLiteral("ctrl+d")});
    const QString dialog = WaitForWindow(QStringLiteral("^Simulate Depth$"));
    ASSERT_FALSE(dialog.isEmpty());
    // The radio buttons have no keys of their own: they are clicked where the dialog lays
    // them out (look at depth-dialog.png after a change of its layout).
    Click(dialog, kEntireDrawing);
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^Simulate Depth$"), QStringLiteral("depth-dialog.png")));
    Focus(dialog);
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Simulate Depth$")));
    ASSERT_TRUE(WaitForDrawingNot(before));
    ASSERT_TRUE(WaitForDrawingSteady());
    Save(DrawingShown().scaledToWidth(200, Qt::SmoothTransformation), QStringLiteral("depth-light.png"));

    Focus(MainWindow());
    Key({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(WaitForDrawingShown(before));
    Key({QStringLiteral("ctrl+d")});
    const QString again = WaitForWindow(QStringLiteral("^Simulate Depth$"));
    Click(again, kChromaDepth);
    Focus(again);
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^Simulate Depth$")));
    ASSERT_TRUE(WaitForDrawingNot(before));
    ASSERT_TRUE(WaitForDrawingSteady());
    Save(DrawingShown().scaledToWidth(200, Qt::SmoothTransformation), QStringLiteral("depth-chromadepth.png"));
}

// A still life imported with the dialog's first settings, beside the picture itself.
TEST_F(ManualPictures, ImportBesideItsPicture)
{
    const QSize size(320, 320);
    ASSERT_NO_FATAL_FAILURE(StartOnEmptyDrawing(size));
    const QImage empty = DrawingShown();
    Key({QStringLiteral("minus")}); // the small blob: a finer grid of globs
    const QImage still = StillLife(size);
    const QString picture = ScratchPath(QStringLiteral("still-life.bmp"));
    ASSERT_TRUE(still.save(picture, "BMP"));
    Save(still, QStringLiteral("import-photo.png"));

    Menu('i', 'i');
    const QString files = WaitForWindow(QStringLiteral("^(Open|Daubrix)$"));
    ASSERT_FALSE(files.isEmpty()) << qPrintable(ShownWindowTitles().join(u", "));
    Focus(files);
    Type(picture);
    Key({QStringLiteral("Return")});
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^Import Image$"), QStringLiteral("import-dialog.png")));
    Focus(WaitForWindow(QStringLiteral("^Import Image$")));
    Key({QStringLiteral("Return")});
    ASSERT_TRUE(WaitForDrawingNot(empty));
    ASSERT_TRUE(WaitForDrawingSteady(500, Ms(20000)));
    Save(DrawingShown(), QStringLiteral("import-globs.png"));
}

TEST_F(ManualPictures, CreateMovieDialog)
{
    ASSERT_NO_FATAL_FAILURE(StartOnExampleDrawing());
    Menu('i', 'c');
    const QString dialog = WaitForWindow(QStringLiteral("^Create movie$"));
    ASSERT_FALSE(dialog.isEmpty());
    // A file name that reads well instead of the scratch folder's.
    Click(dialog, kMovieFile);
    Key({QStringLiteral("ctrl+a")});
    Type(QStringLiteral("/home/painter/Videos/flower.mp4"));
    Key({QStringLiteral("Home")});
    ASSERT_NO_FATAL_FAILURE(SaveWindow(QStringLiteral("^Create movie$"), QStringLiteral("movie-dialog.png")));
    Key({QStringLiteral("Escape")});
}
