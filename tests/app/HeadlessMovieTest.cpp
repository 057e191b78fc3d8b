/*
 * Tests --movie, which records a drawing being built glob by glob, either as a folder of PNG
 * frames or as a video whose kind follows the output name (.mp4 or .webm). Frames are compared
 * with the canvas painted at the matching history position and with the --export image. Videos are
 * inspected with the external ffprobe and ffmpeg tools, and those tests skip when CanWriteVideo or
 * the tools are unavailable. The remaining tests call RecordMovie directly with a progress
 * callback that cancels, and check usage errors and file errors.
 */
#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "app/HeadlessCommands.h"
#include "app/HeadlessDrawing.h"
#include "imaging/MovieOutput.h"
#include "imaging/PngSequenceWriter.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "view/MovieRecorder.h"

namespace
{
QString Folder() { return ProgramFolderForTests(); }

std::optional<int> Headless(const QStringList& args) { return RunHeadlessQuietly(args); }

// Three strokes in changing colours on a 160 × 120 drawing: 30 globs or so.
QString StrokesDrawing(const QTemporaryDir& dir)
{
    HeadlessDrawing d(5);
    QString message;
    EXPECT_TRUE(d.LoadShapes(Folder(), message));
    EXPECT_TRUE(d.Doc().NewDrawing(160, 120));
    DrawingModes modes;
    modes.symmetry.polar = false;
    modes.jitter = false;
    AutoChangeState drift;
    DrawingSession session(d.Doc(), DrawingTools{d.Shapes(), modes, drift, d.Random(), nullptr});
    session.InitialUpdate();
    for (int stroke = 0; stroke < 3; ++stroke) {
        // The strokes take hues 0, 120 and 240 in turn; each is set before its press so it applies
        // to that stroke.
        d.Shapes().Current().SetColorLater(HsvColor{std::int16_t(stroke * 120), 255, 255});
        // Each stroke starts 35 pixels below the last, then moves every 13 pixels from x = 20 to
        // 150. The x / 10 term makes it slope downwards.
        session.Strokes().Press({10, 20 + 35 * stroke}, {});
        for (int x = 20; x <= 150; x += 13)
            session.Strokes().Move({x, 20 + 35 * stroke + x / 10}, {});
        session.Strokes().Release();
    }
    const QString path = dir.filePath(QStringLiteral("strokes.dbr"));
    EXPECT_TRUE(d.Save(path, message));
    return path;
}

// The drawing as the window shows it at a history position: the view's own paint path.
QImage ShownAt(const QString& drawing, int position)
{
    HeadlessDrawing d;
    QString message;
    EXPECT_TRUE(d.LoadShapes(Folder(), message) && d.Open(drawing, message));
    // The position is a glob count: the frame test asks for 7 × k to match frame k.
    d.Canvas().SetHistoryPosition(position);
    d.Canvas().Paint({});
    return d.Canvas().DrawingImage();
}

QImage Frame(const QString& folder, int number)
{
    // Converted to RGB32 so the comparison ignores the format the PNG was stored in.
    return QImage(QDir(folder).filePath(PngSequenceWriter::FrameName(number))).convertToFormat(QImage::Format_RGB32);
}

QJsonObject Probe(const QString& video)
{
    // -count_frames decodes the whole stream so that nb_read_frames is filled in.
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name,width,height,r_frame_rate,nb_read_frames,color_range,color_space,"
                                "color_transfer,color_primaries"),
                 QStringLiteral("-of"), QStringLiteral("json"), video});
    // On a timeout of 60 seconds or a failing exit, an empty object is returned, and every field
    // check on it then fails.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput())
        .object()[QStringLiteral("streams")].toArray()[0].toObject();
}
// The last frame of a video as FFmpeg's own decoder gives it, or a null image.
QImage LastVideoFrame(const QString& video, QSize size)
{
    QProcess decode;
    // -sseof -0.5 starts decoding half a second before the end and writes each frame as raw RGB24
    // to stdout. The last frame is therefore the final width × height × 3 bytes; at 102 × 126 that
    // is 38556 bytes.
    decode.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-sseof"),
                                            QStringLiteral("-0.5"), QStringLiteral("-i"), video, QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                            QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    if (!decode.waitForFinished(60000) || decode.exitCode() != 0)
        return {};
    const QByteArray bytes = decode.readAllStandardOutput();
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    if (bytes.size() < frameBytes)
        return {};
    // This QImage points into the bytes without copying them; convertToFormat makes an owned copy
    // before the buffer is freed.
    QImage frame(reinterpret_cast<const uchar*>(bytes.constData() + bytes.size() - frameBytes), size.width(),
                 size.height(), size.width() * 3, QImage::Format_RGB888);
    return frame.convertToFormat(QImage::Format_RGB32);
}

int Distance(QRgb a, QRgb b)
{
    // The largest difference in any one channel, so one tolerance covers codec rounding in red,
    // green or blue.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

// A picture sequence: frame k is the drawing shown up to its globs, the last is the export.
TEST(HeadlessMovie, PictureSequenceFramesAreTheDrawingsPrefixes)
{
    QTemporaryDir dir;
    const QString drawing = StrokesDrawing(dir);
    const QString folder = dir.filePath(QStringLiteral("frames"));
    ASSERT_EQ(Headless({QStringLiteral("--movie"), folder, drawing, QStringLiteral("--globs-per-frame"),
                        QStringLiteral("7"), QStringLiteral("--hold"), QStringLiteral("0")}),
              0);
    HeadlessDrawing d;
    QString message;
    ASSERT_TRUE(d.LoadShapes(Folder(), message) && d.Open(drawing, message));
    const int globs = d.Doc().Records().GlobCount();
    ASSERT_GT(globs, 20);
    // Rounding up: for example, 30 globs at 7 per frame gives (30 + 6) / 7 = 5 frames, the last
    // holding only 2 new globs.
    const int frames = (globs + 6) / 7;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), frames);
    // Frame k shows the first 7 × k globs. The last frame is checked against the export instead,
    // because it ends on the full drawing.
    for (int k = 1; k < frames; ++k)
        EXPECT_EQ(Frame(folder, k), ShownAt(drawing, 7 * k)) << "frame " << k;
    const QString exported = dir.filePath(QStringLiteral("export.png"));
    ASSERT_EQ(Headless({QStringLiteral("--export"), exported, drawing}), 0);
    EXPECT_EQ(Frame(folder, frames), QImage(exported).convertToFormat(QImage::Format_RGB32));
    // The first and last frames must differ, which shows the frames grow along with the drawing.
    EXPECT_NE(Frame(folder, 1), Frame(folder, frames));
}

// A second movie into the same folder leaves only its own frames: none of the first one's
// extra frames is taken for part of it. Files of the user's own stay.
TEST(HeadlessMovie, PictureSequenceReplacesTheFramesOfAnEarlierRun)
{
    QTemporaryDir dir;
    const QString drawing = StrokesDrawing(dir);
    const QString folder = dir.filePath(QStringLiteral("frames"));
    // Both runs write into the same folder and differ only in globs per frame.
    const auto run = [&](const char* globsPerFrame) {
        return Headless({QStringLiteral("--movie"), folder, drawing, QStringLiteral("--globs-per-frame"),
                         QLatin1String(globsPerFrame), QStringLiteral("--hold"), QStringLiteral("0")});
    };
    ASSERT_EQ(run("2"), 0);
    // FramesIn counts only frame files, so the user's notes added next are not counted.
    const qsizetype first = PngSequenceWriter::FramesIn(folder).size();
    QFile notes(QDir(folder).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    ASSERT_EQ(run("10"), 0);
    const qsizetype second = PngSequenceWriter::FramesIn(folder).size();
    EXPECT_LT(second, first);
    // With 30 globs, the first run makes 15 frames and the second (30 + 9) / 10 = 3. first × 2
    // recovers the glob count, rounded up to an even number.
    EXPECT_EQ(second, (first * 2 + 9) / 10) << "only the second run's frames";
    // Frame 4 from the first run, in the example above, must be gone rather than left behind after
    // the new frames.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(PngSequenceWriter::FrameName(int(second) + 1))));
    // A file that is not a frame survives the second run.
    EXPECT_TRUE(notes.exists());
}

// An odd-sized drawing is not resampled: the video gets one more column and row of paper.
// Both videos say how their colours were converted, so players show them as drawn.
TEST(HeadlessMovie, VideosKeepOddSizesOnPaperAndDescribeTheirColours)
{
    if (!CanWriteVideo() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        GTEST_SKIP() << "needs FFmpeg's libraries, ffprobe and ffmpeg";
    QTemporaryDir dir;
    HeadlessDrawing d(5);
    QString message;
    ASSERT_TRUE(d.LoadShapes(Folder(), message));
    // Both sides are odd, so the video comes out at 102 × 126, with the extra column and row
    // filled with paper.
    ASSERT_TRUE(d.Doc().NewDrawing(101, 125));
    const QRgb paper = qRgb(0, 160, 0);
    d.Doc().SetBackgroundColor(MakeRgb(0, 160, 0));
    // The globs lie on one row near the top left, so all the points checked below show only paper.
    for (int x = 20; x < 60; x += 4)
        d.Doc().Records().AddGlob(x, 30);
    const QString drawing = dir.filePath(QStringLiteral("odd.dbr"));
    ASSERT_TRUE(d.Save(drawing, message));
    for (const char* name : {"odd.mp4", "odd.webm"}) {
        const QString video = dir.filePath(QLatin1String(name));
        ASSERT_EQ(Headless({QStringLiteral("--movie"), video, drawing, QStringLiteral("--seconds"), QStringLiteral("1"),
                            QStringLiteral("--fps"), QStringLiteral("5")}),
                  0);
        const QJsonObject stream = Probe(video);
        EXPECT_EQ(stream[QStringLiteral("width")].toInt(), 102) << name;
        EXPECT_EQ(stream[QStringLiteral("height")].toInt(), 126) << name;
        // Limited (tv) range, BT.709 matrix and primaries, and the sRGB transfer curve.
        EXPECT_EQ(stream[QStringLiteral("color_range")].toString(), QStringLiteral("tv")) << name;
        EXPECT_EQ(stream[QStringLiteral("color_space")].toString(), QStringLiteral("bt709")) << name;
        EXPECT_EQ(stream[QStringLiteral("color_primaries")].toString(), QStringLiteral("bt709")) << name;
        EXPECT_EQ(stream[QStringLiteral("color_transfer")].toString(), QStringLiteral("iec61966-2-1")) << name;
        const QImage last = LastVideoFrame(video, QSize(102, 126));
        ASSERT_FALSE(last.isNull()) << name;
        // Points in the added column, the added row, their corner, and a spot of paper inside the
        // drawing, each within 12 of the paper colour.
        for (QPoint p : {QPoint(101, 10), QPoint(50, 125), QPoint(101, 125), QPoint(90, 100)})
            EXPECT_LE(Distance(last.pixel(p), paper), 12) << name << " at " << p.x() << "," << p.y();
    }
}

// The videos open with FFmpeg's own reader with their frames, size and rate.
TEST(HeadlessMovie, VideosOpenWithTheirFramesSizeAndRate)
{
    if (!CanWriteVideo() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "needs FFmpeg's libraries and ffprobe";
    QTemporaryDir dir;
    const QString drawing = StrokesDrawing(dir);
    struct Case
    {
        const char* file;
        QStringList options;
        const char* codec;
        int width, height, frames;
        const char* rate;
    };
    // The mp4 has 25 fps × 2 s = 50 frames plus 25 held for 1 s, giving 75. The webm has 10 fps ×
    // 3 s = 30 frames with no hold, and --half turns 160 × 120 into 80 × 60.
    const Case cases[] = {
        {"movie.mp4", {QStringLiteral("--fps"), QStringLiteral("25"), QStringLiteral("--seconds"), QStringLiteral("2"),
                       QStringLiteral("--hold"), QStringLiteral("1")}, "h264", 160, 120, 75, "25/1"},
        {"movie.webm", {QStringLiteral("--fps"), QStringLiteral("10"), QStringLiteral("--seconds"), QStringLiteral("3"),
                        QStringLiteral("--hold"), QStringLiteral("0"), QStringLiteral("--half")}, "vp9", 80, 60, 30, "10/1"},
    };
    for (const Case& c : cases) {
        const QString video = dir.filePath(QLatin1String(c.file));
        ASSERT_EQ(Headless(QStringList{QStringLiteral("--movie"), video, drawing} + c.options), 0) << c.file;
        const QJsonObject stream = Probe(video);
        EXPECT_EQ(stream[QStringLiteral("codec_name")].toString(), QLatin1String(c.codec));
        EXPECT_EQ(stream[QStringLiteral("width")].toInt(), c.width);
        EXPECT_EQ(stream[QStringLiteral("height")].toInt(), c.height);
        EXPECT_EQ(stream[QStringLiteral("nb_read_frames")].toString().toInt(), c.frames) << c.file;
        EXPECT_EQ(stream[QStringLiteral("r_frame_rate")].toString(), QLatin1String(c.rate));
        // The .part file must not remain after a successful run.
        EXPECT_FALSE(QFile::exists(video + QStringLiteral(".part")));
    }
}

// Stopped half way (Esc in the program), a movie leaves nothing behind.
TEST(HeadlessMovie, CancelledMovieLeavesNoFile)
{
    QTemporaryDir dir;
    const QString drawing = StrokesDrawing(dir);
    HeadlessDrawing d;
    QString message;
    ASSERT_TRUE(d.LoadShapes(Folder(), message) && d.Open(drawing, message));
    // The last field is the number of globs to record: here, the whole drawing.
    const MovieSource source{d.Doc(), d.Canvas(), d.Shapes(), d.Doc().Records().GlobCount()};
    QStringList outputs{dir.filePath(QStringLiteral("frames"))};
    if (CanWriteVideo())
        outputs << dir.filePath(QStringLiteral("movie.mp4")) << dir.filePath(QStringLiteral("movie.webm"));
    for (const QString& output : outputs) {
        const std::unique_ptr<MovieWriter> writer = MakeMovieWriter(output);
        // The callback returns false once progress reaches 50 percent, which stops the recording
        // part way through.
        const MovieResult made = RecordMovie(source, MovieSettings{}, *writer, [](int percent) { return percent < 50; });
        EXPECT_EQ(made.outcome, MovieOutcome::Cancelled);
        EXPECT_FALSE(QFileInfo::exists(output)) << qPrintable(output);
        // Neither the output nor its .part file may remain after a cancel.
        EXPECT_FALSE(QFileInfo::exists(output + QStringLiteral(".part")));
    }
}

TEST(HeadlessMovie, FailuresAndUsage)
{
    QTemporaryDir dir;
    const QString drawing = StrokesDrawing(dir);
    const QString out = dir.filePath(QStringLiteral("movie.mp4"));
    const auto movie = [&](const QStringList& more) { return Headless(QStringList{QStringLiteral("--movie")} + more); };
    // Zero fps, --seconds together with --globs-per-frame, a hold that is not a number, and a
    // missing drawing argument are usage errors (2). A missing drawing file and an output folder
    // that does not exist are file errors (1).
    EXPECT_EQ(movie({out, drawing, QStringLiteral("--fps"), QStringLiteral("0")}), 2);
    EXPECT_EQ(movie({out, drawing, QStringLiteral("--seconds"), QStringLiteral("2"), QStringLiteral("--globs-per-frame"),
                     QStringLiteral("5")}), 2);
    EXPECT_EQ(movie({out, drawing, QStringLiteral("--hold"), QStringLiteral("x")}), 2);
    EXPECT_EQ(movie({out}), 2);
    EXPECT_EQ(movie({out, dir.filePath(QStringLiteral("missing.dbr"))}), 1);
    EXPECT_EQ(movie({dir.filePath(QStringLiteral("no/folder/movie.mp4")), drawing}), 1);
    // None of the failing runs may have written the output.
    EXPECT_FALSE(QFile::exists(out));

    // An output of no kind the program writes is a usage error that names the kinds.
    const QString avi = dir.filePath(QStringLiteral("clip.avi"));
    // RunHeadlessCommand is called directly here because this file's Headless returns only the
    // code, and the test needs stderr.
    testing::internal::CaptureStderr();
    const std::optional<int> rc = RunHeadlessCommand({QStringLiteral("--movie"), avi, drawing}, ProgramFolderForTests());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 2);
    // The message must name every output kind the program can write.
    for (const char* kind : {".mp4", ".webm", "folder"})
        EXPECT_NE(said.find(kind), std::string::npos) << said;
    EXPECT_FALSE(QFileInfo::exists(avi));
}
