/*
 * Tests --import, which turns a picture into a drawing file by sampling it with a shape. Pictures
 * are written to a temporary folder and imported with one fixed set of options: shape a-1blob,
 * background kept, grid order. The result is then read back through --info --records. One test
 * traces the exact globs and colours for a red and blue picture. The others check that bad input
 * writes no drawing, that lossless kinds and a CMYK JPEG give the same records, and that clear
 * pixels take the drawing's paper colour.
 */
#include "app/HeadlessCommands.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "imaging/GifFixture.h"
#include "imaging/InkJpeg.h"

namespace
{
// Shapes and runs use this folder, as in the other headless tests.
QString Folder() { return ProgramFolderForTests(); }

struct ImportRun
{
    std::optional<int> rc;
    std::string err;
};

// Only the return code and stderr are kept; the import tests never look at what is printed to
// stdout.
ImportRun Headless(const QStringList& args)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ImportRun r;
    r.rc = RunHeadlessCommand(args, Folder());
    // Stdout must still be read to end its capture, even though the text is dropped.
    testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

// The return code is ignored: if the run fails, stdout is empty, parsing gives an empty object,
// and the field checks that follow fail.
QJsonObject Info(const QString& drawing)
{
    testing::internal::CaptureStdout();
    RunHeadlessCommand({QStringLiteral("--info"), drawing, QStringLiteral("--records")}, Folder());
    return QJsonDocument::fromJson(QByteArray::fromStdString(testing::internal::GetCapturedStdout())).object();
}

// 24 x 24, red on the left half and blue on the right, exact colours (BMP keeps them).
QString RedBluePicture(const QTemporaryDir& dir)
{
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    // Columns 12 to 23 become blue, so the split lies exactly at the picture's middle.
    for (int y = 0; y < 24; ++y)
        for (int x = 12; x < 24; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("redblue.bmp"));
    EXPECT_TRUE(picture.save(path, "BMP"));
    return path;
}

// Every import uses the same shape and order, so records from different pictures can be compared
// glob for glob.
const QStringList kGridOfMediumBlobs = {QStringLiteral("--shape"), QStringLiteral("a-1blob"),
                                        QStringLiteral("--background"), QStringLiteral("keep"),
                                        QStringLiteral("--order"), QStringLiteral("grid")};
QStringList ImportArgs(const QString& picture, const QString& out)
{
    // The fixed options come after the picture and the output drawing.
    return QStringList{QStringLiteral("--import"), picture, out} + kGridOfMediumBlobs;
}
} // namespace

// The picture is centred on a 100 x 100 drawing (its own size, raised to the smallest), so
// picture (u, v) is drawing (u + 38, v + 38). A medium shape at slider 5 samples every 12
// pixels: (6, 6) red, (18, 6) blue, then the staggered row (0, 18) red (only the pixels
// inside the picture) and (12, 18) half red, half blue.
TEST(HeadlessImport, APictureBecomesTheKnownGlobsAndColours)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("imported.dbr"));
    const ImportRun r = Headless(ImportArgs(RedBluePicture(dir), out));
    ASSERT_EQ(r.rc, 0) << r.err;
    const QJsonObject info = Info(out);
    EXPECT_EQ(info.value(QStringLiteral("width")).toInt(), 100);
    EXPECT_EQ(info.value(QStringLiteral("height")).toInt(), 100);
    const QJsonArray globs = info.value(QStringLiteral("globs")).toArray();
    // Four samples: two on the first row and two on the staggered second row, as traced above.
    ASSERT_EQ(globs.size(), 4);
    const int shape = globs[0].toArray()[2].toInt();
    // The shape index is taken from the first glob; all four must use it. Each position is a
    // picture sample plus 38: (6, 6) becomes (44, 44), (18, 6) becomes (56, 44), (0, 18) becomes
    // (38, 56), and (12, 18) becomes (50, 56).
    const QJsonArray expectedGlobs = {QJsonArray{44, 44, shape}, QJsonArray{56, 44, shape},
                                      QJsonArray{38, 56, shape}, QJsonArray{50, 56, shape}};
    EXPECT_EQ(globs, expectedGlobs);
    // Each entry is glob index, hue, saturation and value. Red is hue 0 and blue is hue 240. The
    // half red, half blue sample averages to about (127, 0, 127), which is hue 300 at value 127.
    const QJsonArray expectedChanges = {QJsonArray{0, 0, 255, 255}, QJsonArray{1, 240, 255, 255},
                                        QJsonArray{2, 0, 255, 255}, QJsonArray{3, 300, 255, 127}};
    EXPECT_EQ(info.value(QStringLiteral("colorChanges")).toArray(), expectedChanges);
    // A single section that ends after the fourth glob.
    EXPECT_EQ(info.value(QStringLiteral("sections")).toArray(), (QJsonArray{4}));

    // Importing into the drawing again adds one more section after the first.
    ASSERT_EQ(Headless(ImportArgs(RedBluePicture(dir), out)).rc, 0);
    const QJsonObject twice = Info(out);
    // The second import appends to the existing drawing rather than replacing it: 4 + 4 = 8 globs,
    // with sections ending at 4 and 8.
    EXPECT_EQ(twice.value(QStringLiteral("globCount")).toInt(), 8);
    EXPECT_EQ(twice.value(QStringLiteral("sections")).toArray(), (QJsonArray{4, 8}));
}

TEST(HeadlessImport, BadInputFailsWithItsMessageAndWritesNothing)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    // A file with a picture's name but text inside, so decoding fails.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QString out = dir.filePath(QStringLiteral("out.dbr"));
    struct Case { QStringList args; int rc; const char* says; };
    // Unreadable content and an unknown shape give code 1. A glob count outside 1 to 10 and a
    // missing output name are usage errors and give code 2.
    const Case cases[] = {
        {{QStringLiteral("--import"), broken, out}, 1, "error reading file."},
        {{QStringLiteral("--import"), RedBluePicture(dir), out, QStringLiteral("--shape"), QStringLiteral("zz")},
         1, "No shape named zz"},
        {{QStringLiteral("--import"), RedBluePicture(dir), out, QStringLiteral("--globs"), QStringLiteral("11")},
         2, "--globs needs a number from 1 to 10"},
        {{QStringLiteral("--import"), RedBluePicture(dir)}, 2, "needs a picture and a drawing file"},
    };
    for (const Case& c : cases) {
        const ImportRun r = Headless(c.args);
        EXPECT_EQ(r.rc, c.rc) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Checked after every case: no failing import may leave a drawing behind.
        EXPECT_FALSE(QFile::exists(out)) << c.says;
    }
}

namespace
{
// Only the fields that follow from the picture are kept, written as compact JSON, so whole records
// compare as one byte string.
QByteArray RecordsOf(const QJsonObject& info)
{
    QJsonObject records;
    for (const char* key : {"width", "height", "globs", "colorChanges", "sections"})
        records[QLatin1String(key)] = info.value(QLatin1String(key));
    return QJsonDocument(records).toJson(QJsonDocument::Compact);
}

// The QFile closes when it goes out of scope on return, so the bytes are on disk before the caller
// imports the file.
QString Saved(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Quality 100 is passed to every format; the lossless ones must match the BMP exactly.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(image.save(&buffer, format, 100)) << format;
    return bytes;
}
} // namespace

// The same picture in every lossless kind, under any name, gives the very globs and colours
// the BMP gives; a print-work JPEG gives the same globs in nearly the same colours.
TEST(HeadlessImport, EveryPictureKindGivesTheSameGlobs)
{
    QTemporaryDir dir;
    const QString bmpOut = dir.filePath(QStringLiteral("bmp.dbr"));
    // The BMP import is the reference that every other kind is compared against.
    const QString bmp = RedBluePicture(dir);
    ASSERT_EQ(Headless(ImportArgs(bmp, bmpOut)).rc, 0);
    const QByteArray expected = RecordsOf(Info(bmpOut));
    const QImage picture(bmp);
    const struct
    {
        QString name;
        QByteArray bytes;
    } lossless[] = {
        {QStringLiteral("redblue.PNG"), Encoded(picture, "png")},
        {QStringLiteral("redblue.tiff"), Encoded(picture, "tiff")},
        {QStringLiteral("redblue.webp"), Encoded(picture, "webp")},
        {QStringLiteral("redblue.gif"), fixtures::GifOf(picture)},
        {QStringLiteral("png-named.jpg"), Encoded(picture, "png")},
    };
    for (const auto& c : lossless) {
        const QString out = dir.filePath(c.name + QStringLiteral(".dbr"));
        const ImportRun r = Headless(ImportArgs(Saved(dir, c.name, c.bytes), out));
        ASSERT_EQ(r.rc, 0) << c.name.toStdString() << r.err;
        EXPECT_EQ(RecordsOf(Info(out)), expected) << c.name.toStdString();
    }

    // A CMYK JPEG shifts colours slightly, so the globs are compared exactly but the hues only
    // within 5 degrees.
    const QString cmyk = Saved(dir, QStringLiteral("PRINT.JPEG"),
                               fixtures::InkJpegOf(picture, fixtures::InkJpegKind::AdobeCmyk));
    const QString cmykOut = dir.filePath(QStringLiteral("cmyk.dbr"));
    const ImportRun r = Headless(ImportArgs(cmyk, cmykOut));
    ASSERT_EQ(r.rc, 0) << r.err;
    const QJsonObject info = Info(cmykOut);
    EXPECT_EQ(info.value(QStringLiteral("globs")), Info(bmpOut).value(QStringLiteral("globs")));
    const QJsonArray changes = info.value(QStringLiteral("colorChanges")).toArray();
    ASSERT_GE(changes.size(), 2);
    const int firstHue = changes[0].toArray()[1].toInt();
    // Red's hue may land just below 360 instead of just above 0, so both ends of the wheel are
    // accepted.
    EXPECT_TRUE(firstHue <= 5 || firstHue >= 355) << firstHue;
    EXPECT_NEAR(changes[1].toArray()[1].toInt(), 240, 5);
}

// Clear parts of a picture are the drawing's paper: importing red beside clear into a
// drawing on black paper gives what red beside black gives.
TEST(HeadlessImport, ClearPartsAreThePaperOfTheDrawing)
{
    QTemporaryDir dir;
    // A fully transparent picture; the left half is then painted opaque red, and the black picture
    // gets the same red half.
    QImage clear(24, 24, QImage::Format_ARGB32);
    clear.fill(qRgba(0, 0, 0, 0));
    QImage black(24, 24, QImage::Format_RGB32);
    black.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 12; ++x) {
            clear.setPixel(x, y, qRgba(255, 0, 0, 255));
            black.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    const QString clearOut = dir.filePath(QStringLiteral("clear.dbr"));
    const QString blackOut = dir.filePath(QStringLiteral("black.dbr"));
    ASSERT_EQ(Headless(ImportArgs(Saved(dir, QStringLiteral("clear.png"), Encoded(clear, "png")), clearOut)).rc, 0);
    ASSERT_EQ(Headless(ImportArgs(Saved(dir, QStringLiteral("black.png"), Encoded(black, "png")), blackOut)).rc, 0);
    const QJsonObject info = Info(clearOut);
    // The imported drawing's paper is black, and its records must match those of red beside solid
    // black.
    EXPECT_EQ(info.value(QStringLiteral("backgroundColor")).toString(), QStringLiteral("#000000"));
    EXPECT_EQ(RecordsOf(info), RecordsOf(Info(blackOut)));
}
