/*
 * Tests the command-line mode that runs without windows. Each test passes an argument list to
 * RunHeadlessCommand while gtest captures stdout and stderr, then checks the return code and the
 * printed text. A drawing is built in memory through a DrawingSession and saved to a temporary
 * folder, which gives known values for --info and a reference image for --export. Code 0 is
 * success, 1 is a file that cannot be read or written, 2 is a usage error, and no value means the
 * arguments are left for the windows.
 */
#include "app/HeadlessCommands.h"
#include "app/CommandLine.h"
#include "app/HeadlessDrawing.h"
#include "app/ProgramVersion.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HeadlessRun.h"

namespace {

// Shapes are loaded from this folder, and every headless run in this file is given it as well.
QString Folder() { return ProgramFolderForTests(); }

struct HeadlessRun
{
    // Empty when RunHeadlessCommand does not take the arguments itself, as with a bare drawing
    // path.
    std::optional<int> rc;
    std::string out;
    std::string err;
};

HeadlessRun Headless(const QStringList& args)
{
    HeadlessRun r;
    // Both streams are captured before the run and read back after it, so the command's output
    // lands in out and err rather than in the test log; every capture must be matched by its Get
    // call.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.rc = RunHeadlessCommand(args, Folder());
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

// A small drawing with two strokes, a colour change and a background colour, saved to disk.
QString MakeDrawing(const QTemporaryDir& dir, QImage* rendered = nullptr)
{
    HeadlessDrawing d(3);
    QString message;
    EXPECT_TRUE(d.LoadShapes(Folder(), message)) << message.toStdString();
    // 120 × 100 is the size that --info must report.
    EXPECT_TRUE(d.Doc().NewDrawing(120, 100));
    d.Doc().SetBackgroundColor(MakeRgb(0x12, 0x34, 0x56));
    DrawingModes modes;
    // With polar symmetry and jitter off, each press and move lays one glob at the given point, so
    // --info can expect exact positions such as (30, 10).
    modes.symmetry.polar = false;
    modes.jitter = false;
    AutoChangeState drift;
    DrawingSession session(d.Doc(), DrawingTools{d.Shapes(), modes, drift, d.Random(), nullptr});
    session.InitialUpdate();
    session.Strokes().Press({10, 10}, {});
    session.Strokes().Move({30, 10}, {});
    session.Strokes().Release();
    // The colour is applied from the next stroke on: the records get a second colour change at
    // glob 2, [2, 200, 255, 255], after the first stroke's globs 0 and 1.
    d.Shapes().Current().SetColorLater(HsvColor{200, 255, 255});
    session.Strokes().Press({50, 50}, {});
    session.Strokes().Release();
    const QString path = dir.filePath(QStringLiteral("small.dbr"));
    EXPECT_TRUE(d.Save(path, message));
    // Only filled when asked, as the export test needs the image to compare against.
    if (rendered)
        *rendered = d.Render();
    return path;
}

TEST(HeadlessCommands, InfoDescribesTheDrawing)
{
    QTemporaryDir dir;
    const QString path = MakeDrawing(dir);
    // --records adds the full globs and colorChanges arrays to the summary.
    const HeadlessRun r = Headless({QStringLiteral("--info"), path, QStringLiteral("--records")});
    ASSERT_EQ(r.rc, 0) << r.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(o[QStringLiteral("width")].toInt(), 120);
    EXPECT_EQ(o[QStringLiteral("height")].toInt(), 100);
    EXPECT_EQ(o[QStringLiteral("printSize")].toInt(), 100);
    EXPECT_EQ(o[QStringLiteral("backgroundColor")].toString(), QStringLiteral("#123456"));
    // Each section is the glob count at the end of a stroke: 2 after the first stroke (press and
    // move), 3 after the second (press only).
    EXPECT_EQ(o[QStringLiteral("sections")].toArray(), (QJsonArray{2, 3}));
    EXPECT_EQ(o[QStringLiteral("globCount")].toInt(), 3);
    EXPECT_EQ(o[QStringLiteral("colorChangeCount")].toInt(), 2);
    EXPECT_FALSE(o[QStringLiteral("hasBackgroundImage")].toBool());
    EXPECT_TRUE(o[QStringLiteral("backgroundImageSize")].isNull());
    // Entry 1 is the move of the first stroke; each entry starts with x, then y.
    const QJsonArray glob = o[QStringLiteral("globs")].toArray()[1].toArray();
    EXPECT_EQ(glob[0].toInt(), 30);
    EXPECT_EQ(glob[1].toInt(), 10);
    // A colour change entry is the glob index it starts at, followed by hue, saturation and value.
    EXPECT_EQ(o[QStringLiteral("colorChanges")].toArray()[1].toArray(), (QJsonArray{2, 200, 255, 255}));
}

TEST(HeadlessCommands, ExportWritesTheRenderedDrawing)
{
    QTemporaryDir dir;
    QImage expected;
    const QString path = MakeDrawing(dir, &expected);
    const QString png = dir.filePath(QStringLiteral("out.png"));
    ASSERT_EQ(Headless({QStringLiteral("--export"), png, path}).rc, 0);
    // PNG keeps every pixel, so the reread file must equal the rendered image exactly; JPEG is
    // lossy, so only its size is checked.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), expected);
    const QString jpg = dir.filePath(QStringLiteral("out.jpg"));
    ASSERT_EQ(Headless({QStringLiteral("--export"), jpg, path, QStringLiteral("--quality"), QStringLiteral("90")}).rc, 0);
    EXPECT_EQ(QImage(jpg).size(), QSize(120, 100));
}

TEST(HeadlessCommands, ListShapesNamesEveryShape)
{
    const HeadlessRun r = Headless({QStringLiteral("--list-shapes")});
    ASSERT_EQ(r.rc, 0);
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array();
    ASSERT_FALSE(list.isEmpty());
    const QJsonObject first = list[0].toObject();
    EXPECT_EQ(first[QStringLiteral("index")].toInt(), 0);
    // A shape's family is a single character.
    EXPECT_EQ(first[QStringLiteral("family")].toString().size(), 1);
    EXPECT_GT(first[QStringLiteral("width")].toInt(), 0);
}

TEST(HeadlessCommands, FailuresAndUsage)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.dbr"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A short file that is not a valid drawing, so --info must report the format error.
    f.write("\x07" "Daubrox");
    f.close();
    struct Case
    {
        QStringList args;
        int rc;
        const char* err;
    };
    // Return code 1 is for files that cannot be read and 2 for usage errors. In the last case the
    // file is also bad, yet the code is 2, so options are checked before any file is opened.
    const Case cases[] = {
        {{QStringLiteral("--info"), bad}, 1, "Unexpected file format."},
        {{QStringLiteral("--info"), dir.filePath(QStringLiteral("missing.dbr"))}, 1, "Failed to open document."},
        {{QStringLiteral("--info")}, 2, "Usage:"},
        {{QStringLiteral("--export"), QStringLiteral("x.png")}, 2, "Usage:"},
        {{QStringLiteral("--bogus")}, 2, "unknown option"},
        {{QStringLiteral("--quality"), QStringLiteral("0"), QStringLiteral("--info"), bad}, 2, "--quality"},
    };
    for (const Case& c : cases) {
        const HeadlessRun r = Headless(c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    EXPECT_EQ(Headless({QStringLiteral("--help")}).rc, 0);
    EXPECT_FALSE(Headless({QStringLiteral("drawing.dbr")}).rc.has_value()); // the windows open it
}

// --version prints the build's one version number; a window system named for the program's
// window is left to the window.
TEST(HeadlessCommands, VersionAndTheWindowSystemOption)
{
    const HeadlessRun version = Headless({QStringLiteral("--version")});
    EXPECT_EQ(version.rc, 0);
    EXPECT_EQ(version.out, "Daubrix " + ProgramVersion().toStdString() + "\n");
    // The version number holds exactly one dot.
    EXPECT_EQ(ProgramVersion().count(u'.'), 1) << ProgramVersion().toStdString();
    EXPECT_NE(Headless({QStringLiteral("--help")}).out.find("--version"), std::string::npos);
    // Both spellings of the window system option are checked. Given with a drawing, the headless
    // run declines, and DrawingToOpen skips the option and its value to find the drawing. Given
    // with no value, it is a usage error.
    for (const char* option : {"-platform", "--platform"}) {
        EXPECT_FALSE(Headless({QLatin1String(option), QStringLiteral("wayland"), QStringLiteral("a.dbr")}).rc.has_value())
            << option;
        EXPECT_EQ(DrawingToOpen({QLatin1String(option), QStringLiteral("xcb"), QStringLiteral("a.dbr")}),
                  QStringLiteral("a.dbr"));
        EXPECT_EQ(Headless({QLatin1String(option)}).rc, 2) << option;
    }
}

} // namespace
