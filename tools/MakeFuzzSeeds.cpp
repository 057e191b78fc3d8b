// Writes the fuzz targets' seed corpora: valid files of every kind and version each reader
// takes, made by the program's own writers where it has them, and the hostile files the
// unit tests refuse. Run: make_fuzz_seeds fuzz/corpus (the output is committed).
#include <climits>
#include <cstdio>
#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include "HostileFiles.h"
#include "color/ColorHistory.h"
#include "imaging/GifFixture.h"
#include "imaging/InkJpeg.h"
#include "imaging/JpegFile.h"
#include "imaging/PictureFile.h"
#include "model/BackgroundHost.h"
#include "model/ByteWriter.h"
#include "model/CDaubrixDoc.h"
#include "shapes/BitmapFile.h"
#include "shapes/BmpBuilder.h"
#include "shapes/CShape.h"
#include "shapes/ShapeState.h"
#include "shapes/ShapeTable.h"

namespace
{
// Corpus folder taken from the command line; Put writes every seed into a subfolder of it named
// after the fuzz target.
QString g_root;
// Counts failed writes and refused valid seeds; any nonzero count makes main return 1, though
// every file is still written.
int g_failures = 0;

void Put(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_root + u'/' + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    // A short write counts as a failure just like a failed open; Truncate makes reruns overwrite
    // older seeds.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ++g_failures;
}

// A seed said to be valid that its reader refuses is a mistake here, not a seed.
void Valid(bool accepted, const QString& name)
{
    if (!accepted) {
        std::fprintf(stderr, "not accepted: %s\n", qPrintable(name));
        ++g_failures;
    }
}

// Keeps the bytes it is given to decode and returns them unchanged when asked to encode, so a
// background JPEG passes through Save and Load without being decoded.
struct KeepingHost : BackgroundHost
{
    QByteArray EncodeBackgroundJpeg() override { return jpeg; }
    bool DecodeBackgroundJpeg(const QByteArray& bytes, UserMessage&) override
    {
        jpeg = bytes;
        return true;
    }
    QByteArray jpeg;
};

// A 16×8 gradient in red and green over a fixed blue, encoded at the given quality; EncodeJpeg's
// result is not checked here.
QByteArray SmallJpeg(int quality)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 16, y * 32, 128));
    QByteArray bytes;
    EncodeJpeg(picture, quality, bytes);
    return bytes;
}

// Drawings made as the program makes them: records through the glob store, bytes from Save.
QByteArray Drawing(ShapeTable& shapes, int globs, int sections, bool background, int width = 300)
{
    KeepingHost host;
    CDaubrixDoc doc(shapes);
    doc.SetBackgroundHost(&host);
    doc.NewDrawing(width, 200);
    GlobStore& records = doc.Records();
    Sections& ends = records.CurrentSections();
    // A colour change is set before globs 3, 10, 17 and so on, with hue i % 361; globs are laid
    // 280 to a row from (10,10).
    for (int i = 0; i < globs; ++i) {
        if (i % 7 == 3)
            records.SetColorChange(i, HsvColor{std::int16_t(i % 361), 200, 180});
        records.AddGlob(10 + i % 280, 10 + i / 280 % 180);
        // A section ends every globs/sections globs until sections are recorded: 40 globs in 3
        // sections give boundaries 13, 26 and 39. Callers passing 0 sections also pass 0 globs, so
        // the loop never runs that division.
        if (ends.count < sections && (i + 1) % (globs / sections) == 0)
            ends.boundaries[std::size_t(ends.count++)] = i + 1;
    }
    if (background) {
        host.jpeg = SmallJpeg(90);
        doc.SetBackgroundImage(true);
    }
    return doc.Save().bytes;
}

// The records' first stored form: globs without a shape, colour changes without values.
QByteArray SchemaOneDrawing(const QByteArray& header)
{
    ByteWriter out;
    out.WriteBytes(header.constData(), header.size());
    out.WriteU16(3);
    out.WriteU16(0xFFFF);
    out.WriteU16(1);
    out.WriteU16(5);
    out.WriteBytes("CGlob", 5);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            out.WriteU16(0x8001);
        out.WriteI16(std::int16_t(20 + 10 * i));
        out.WriteI16(30);
    }
    out.WriteU16(1);
    out.WriteU16(0xFFFF);
    out.WriteU16(1);
    out.WriteU16(12);
    out.WriteBytes("CColorChange", 12);
    out.WriteI32(0);
    return out.Take();
}

void DrawingSeeds(ShapeTable& shapes)
{
    const QByteArray empty = Drawing(shapes, 0, 0, false);
    const QByteArray some = Drawing(shapes, 40, 3, false);
    const QByteArray withPicture = Drawing(shapes, 12, 1, true);
    // Past 32767 objects the archive refers to its classes in the long form.
    const QByteArray many = Drawing(shapes, 33'000, 10, false, 2048);
    // Its header is the first 32 bytes of the saved empty drawing, followed by three globs at x
    // 20, 30 and 40 on y 30 and one colour-change record.
    const QByteArray oldForm = SchemaOneDrawing(empty.left(32));
    const struct { const char* name; QByteArray bytes; } valid[] = {
        {"empty.dbr", empty}, {"strokes.dbr", some}, {"background.dbr", withPicture},
        {"long-references.dbr", many}, {"schema1.dbr", oldForm},
    };
    for (const auto& seed : valid) {
        CDaubrixDoc doc(shapes);
        KeepingHost host;
        doc.SetBackgroundHost(&host);
        // Each valid seed is loaded with a fresh document and host before it is written; a refusal
        // is reported and counted but the file is still put.
        Valid(doc.Load(seed.bytes) == LoadError::None, QLatin1String(seed.name));
        Put("FuzzDrawingFile", QLatin1String(seed.name), seed.bytes);
    }
    QByteArray manySections = some;
    // Byte 16 is the section count read back below; 11 is written over the 3 that this drawing
    // saved.
    manySections[16] = 11;
    QByteArray tooWide = empty;
    tooWide[9] = 0x10;
    // The first 40 bytes of the three-section drawing followed by six fixed bytes.
    QByteArray hugeCount = some.left(40);
    hugeCount.append("\xFF\xFF\xFF\xFF\xFF\x7F", 6);
    // Only the first eight bytes are replaced; the rest is the valid empty drawing.
    Put("FuzzDrawingFile", "bad-signature.dbr", QByteArray("\x07Paintin", 8) + empty.mid(8));
    Put("FuzzDrawingFile", "bad-short.dbr", some.left(20));
    Put("FuzzDrawingFile", "bad-sections.dbr", manySections);
    Put("FuzzDrawingFile", "bad-wide.dbr", tooWide);
    Put("FuzzDrawingFile", "bad-count.dbr", hugeCount);
    // Dropping the last 100 bytes leaves the stored picture shorter than the file says.
    Put("FuzzDrawingFile", "bad-picture-length.dbr", withPicture.left(withPicture.size() - 100));
    Put("FuzzDrawingFile", "bad-progressive-background.dbr",
        HostileFiles::DrawingWithBackground(HostileFiles::JpegClaiming(8192, 8192, true)));
    Put("FuzzDrawingFile", "bad-baseline-background.dbr",
        HostileFiles::DrawingWithBackground(HostileFiles::JpegClaiming(8192, 8192, false)));
    Put("FuzzDrawingFile", "bad-claims-globs.dbr", HostileFiles::DrawingClaimingGlobs(4096, 2000));
    Put("FuzzDrawingFile", "bad-section-base.dbr", HostileFiles::DrawingWithSections(INT_MIN, {3}));
    Put("FuzzDrawingFile", "bad-section-boundary.dbr", HostileFiles::DrawingWithSections(0, {INT_MAX, 3}));
    Put("FuzzDrawingFile", "bad-negative-boundary.dbr", HostileFiles::DrawingWithSections(0, {-100, 3}));

    // The record lists alone, as the archive target reads them.
    for (const auto& seed : valid) {
        // The record lists follow a 32-byte header and 4 bytes per section boundary, so the
        // three-section drawing's list starts at byte 44 and the empty one's at byte 32.
        const int sectionCount = seed.bytes.at(16);
        // Seeds of 100000 bytes or more, such as the 33000-glob drawing, are left out of this
        // target.
        if (seed.bytes.size() < 100'000)
            Put("FuzzObjectArchive", QLatin1String(seed.name), seed.bytes.mid(32 + 4 * sectionCount));
    }
    // hugeCount was cut from the three-section drawing, so its list also starts at byte 44.
    Put("FuzzObjectArchive", "bad-count", hugeCount.mid(32 + 4 * 3));
}

void HistorySeeds()
{
    ColorHistory one;
    one.Add(HsvColor{0, 255, 255});
    ColorHistory full;
    // 25 colours with hues 0 to 360 in steps of 15 and saturations 0 to 240 in steps of 10.
    for (int i = 0; i < 25; ++i)
        full.Add(HsvColor{std::int16_t(i * 15), std::uint8_t(i * 10), 200});
    for (const auto& [name, history] : {std::pair{"one.dch", one}, std::pair{"full.dch", full}}) {
        // Each history must parse back from its own serialization before it is written.
        Valid(ColorHistory::Parse(history.Serialize()).has_value(), QLatin1String(name));
        Put("FuzzColorHistoryFile", QLatin1String(name), history.Serialize());
    }
    QByteArray badHue = one.Serialize();
    // Overwrites the bytes four and three from the end of a one-colour history.
    badHue[badHue.size() - 4] = char(0x70);
    badHue[badHue.size() - 3] = char(0x01);
    QByteArray badCount = full.Serialize();
    // The byte just after the signature is set to 21 in a history that had 25 colours added.
    badCount[ColorHistory::kSignatureLength] = 21;
    Put("FuzzColorHistoryFile", "bad-hue.dch", badHue);
    Put("FuzzColorHistoryFile", "bad-count.dch", badCount);
    // Dropping the last three bytes cuts the file inside its final entry's bytes.
    Put("FuzzColorHistoryFile", "bad-short.dch", full.Serialize().chopped(3));
    Put("FuzzColorHistoryFile", "bad-signature.dch", QByteArray("Paintin Color History\x01", 22));
}

// The target takes its first byte as the number of shapes loaded.
void StateSeeds()
{
    ShapeState state;
    // 12 records, with the flag set on records 0, 3, 6 and 9, hues 0 to 330 in steps of 30 and
    // values 100 to 111.
    for (int i = 0; i < 12; ++i)
        state.records.push_back({i % 3 == 0, HsvColor{std::int16_t(i * 30), 200, std::uint8_t(100 + i)}});
    state.currentIndex = 5;
    const QByteArray bytes = state.Serialize();
    Valid(ShapeState::Parse(bytes, 12).has_value(), QStringLiteral("twelve.dss"));
    for (int loaded : {12, 4, 36, 0})
        Put("FuzzShapeStateFile", QStringLiteral("loaded%1.dss").arg(loaded), char(loaded) + bytes);
    QByteArray badHue = bytes;
    // Overwrites one byte six past the signature.
    badHue[ShapeState::kSignatureLength + 4 + 2] = char(0x7F);
    Put("FuzzShapeStateFile", "bad-hue.dss", char(12) + badHue);
    Put("FuzzShapeStateFile", "bad-short.dss", char(12) + bytes.chopped(5));
}

// Keeps the top 5, 6 and 5 bits of red, green and blue: qRgb(255,0,0) packs to 0xF800 and
// qRgb(0x12,0x34,0x56) to 0x11AA.
std::uint32_t Pack565(QRgb c) { return std::uint32_t(qRed(c) >> 3 << 11 | qGreen(c) >> 2 << 5 | qBlue(c) >> 3); }

void BitmapSeeds()
{
    const QRgb colors[] = {qRgb(0x12, 0x34, 0x56), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // Cycles through the four colours along each row, starting two colours later on each next row:
    // row 0 is 0,1,2,3,0 and row 1 is 2,3,0,1,2.
    const auto index = [](int x, int y) { return std::uint32_t((x + 2 * y) % 4); };
    std::vector<std::pair<QString, BmpBuilder>> valid;
    for (int bits : {1, 4, 8}) {
        BmpBuilder b;
        b.width = 5;
        b.height = 3;
        b.bitCount = std::uint16_t(bits);
        // One-bit pictures get a two-colour table and give colorsUsed as 0; four- and eight-bit
        // ones get all four colours and say so.
        b.table.assign(colors, colors + (bits == 1 ? 2 : 4));
        b.colorsUsed = bits == 1 ? 0 : 4;
        b.pixel = [index, bits](int x, int y) { return index(x, y) % (bits == 1 ? 2 : 4); };
        valid.emplace_back(QStringLiteral("indexed%1.bmp").arg(bits), b);
    }
    for (int bits : {16, 24, 32}) {
        BmpBuilder b;
        b.width = 5;
        b.height = bits == 24 ? -3 : 3; // top-down rows too
        b.bitCount = std::uint16_t(bits);
        // colors is captured by reference, so every builder is built before this function returns,
        // as the loops below do.
        b.pixel = [&colors, index, bits](int x, int y) {
            const QRgb c = colors[index(x, y)];
            // Sixteen-bit pixels are the 565 packing with its top bit cleared; 32-bit pixels use
            // PackBgr.
            return bits == 16 ? Pack565(c) & 0x7FFF : PackBgr(c);
        };
        valid.emplace_back(QStringLiteral("direct%1.bmp").arg(bits), b);
    }
    BmpBuilder fields;
    fields.width = 4;
    fields.height = 2;
    fields.bitCount = 16;
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.pixel = [&colors, index](int x, int y) { return Pack565(colors[index(x, y)]); };
    valid.emplace_back(QStringLiteral("bitfields16.bmp"), fields);
    fields.bitCount = 32;
    fields.masks = {0xFF0000, 0xFF00, 0xFF};
    fields.headerSize = 108; // a later info header, masks inside it
    fields.pixel = [&colors, index](int x, int y) { return PackBgr(colors[index(x, y)]); };
    valid.emplace_back(QStringLiteral("bitfields32-v4.bmp"), fields);
    for (const auto& [name, builder] : valid) {
        QImage image;
        // Build is called once per use, so the bytes checked and the bytes written come from
        // separate calls.
        Valid(LoadBitmapBytes(builder.Build(), image), name);
        Put("FuzzBitmapFile", name, builder.Build());
        Put("FuzzPictureFile", name, builder.Build());
    }

    const std::pair<const char*, std::function<void(BmpBuilder&)>> hostile[] = {
        {"size-overflow", [](BmpBuilder& b) { b.width = 0x40000000; b.height = 0x40000000; b.bitCount = 32; }},
        {"height-int-min", [](BmpBuilder& b) { b.height = INT_MIN; }},
        {"width-negative", [](BmpBuilder& b) { b.width = -4; }},
        {"absurd-width", [](BmpBuilder& b) { b.width = 2000000000; }},
        {"colors-used-beyond-table", [](BmpBuilder& b) { b.bitCount = 8; b.colorsUsed = 300; b.table.assign(300, 0); }},
        {"table-missing", [](BmpBuilder& b) { b.bitCount = 8; b.table.clear(); }},
        {"zero-mask", [](BmpBuilder& b) { b.bitCount = 32; b.compression = 3; b.masks = {0xFF0000, 0, 0xFF}; }},
        {"scattered-mask", [](BmpBuilder& b) { b.bitCount = 32; b.compression = 3; b.masks = {0xF0F000, 0xFF00, 0xFF}; }},
        {"run-length", [](BmpBuilder& b) { b.bitCount = 8; b.compression = 1; b.table.assign(256, 0); }},
        {"bits-short", [](BmpBuilder& b) { b.cutBits = 7; }},
        {"header-longer-than-file", [](BmpBuilder& b) { b.headerSize = 200; b.cutBits = 150; }},
        {"bits-offset-beyond", [](BmpBuilder& b) { b.bitsOffset = 0x7FFFFFF0; }},
    };
    // Each hostile entry spoils a fresh 4×3 builder, and the result goes to both the bitmap and
    // the picture targets without a Valid check.
    for (const auto& [name, spoil] : hostile) {
        BmpBuilder b;
        b.width = 4;
        b.height = 3;
        spoil(b);
        const QString file = QStringLiteral("bad-%1.bmp").arg(QLatin1String(name));
        Put("FuzzBitmapFile", file, b.Build());
        Put("FuzzPictureFile", file, b.Build());
    }
}

void JpegSeeds()
{
    const QByteArray colour = SmallJpeg(75);
    QImage probe;
    Valid(DecodeJpeg(colour, probe).ok(), QStringLiteral("colour.jpg"));
    Put("FuzzJpegReader", "colour.jpg", colour);
    Put("FuzzPictureFile", "colour.jpg", colour);
    // Greyscale and progressive files come from other programs; Qt's writer makes them.
    QImage grey(9, 5, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.setPixel(x, y, qRgb(x * 28, x * 28, x * 28));
    const std::pair<const char*, bool> kinds[] = {{"grey.jpg", false}, {"progressive.jpg", true}};
    for (const auto& [name, progressive] : kinds) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        // If the write fails, that kind is skipped rather than counted as a failure; the
        // progressive kind writes the grey picture converted to RGB32.
        if (!writer.write(progressive ? grey.convertToFormat(QImage::Format_RGB32) : grey))
            continue; // no JPEG plugin: the colour seed covers the reader
        Valid(DecodeJpeg(bytes, probe).ok(), QLatin1String(name));
        Put("FuzzJpegReader", QLatin1String(name), bytes);
        Put("FuzzPictureFile", QLatin1String(name), bytes);
    }
    // Halving the colour JPEG and keeping only its first 20 bytes give truncated seeds for the
    // reader.
    Put("FuzzJpegReader", "bad-truncated.jpg", colour.left(colour.size() / 2));
    Put("FuzzJpegReader", "bad-header-only.jpg", colour.left(20));
    Put("FuzzPictureFile", "bad-truncated.jpg", colour.left(colour.size() / 2));
    for (const bool progressive : {true, false}) {
        const QString name = progressive ? QStringLiteral("bad-progressive-8192.jpg") : QStringLiteral("bad-baseline-8192.jpg");
        Put("FuzzJpegReader", name, HostileFiles::JpegClaiming(8192, 8192, progressive));
        Put("FuzzPictureFile", name, HostileFiles::JpegClaiming(8192, 8192, progressive));
    }
}

// Print-work JPEGs (ink instead of light) of every kind the reader turns into colour.
void InkJpegSeeds()
{
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 36, 250 - y * 50, 90));
    const std::pair<const char*, fixtures::InkJpegKind> kinds[] = {
        {"cmyk.jpg", fixtures::InkJpegKind::PlainCmyk},
        {"cmyk-adobe.jpg", fixtures::InkJpegKind::AdobeCmyk},
        {"ycck-adobe.jpg", fixtures::InkJpegKind::AdobeYcck},
    };
    QImage probe;
    for (const auto& [name, kind] : kinds) {
        // One 7×5 picture is encoded as each ink kind at quality 75, and each must decode through
        // DecodeJpeg.
        const QByteArray bytes = fixtures::InkJpegOf(picture, kind, 75);
        Valid(DecodeJpeg(bytes, probe).ok(), QLatin1String(name));
        Put("FuzzJpegReader", QLatin1String(name), bytes);
        Put("FuzzPictureFile", QLatin1String(name), bytes);
    }
}

// Pictures of the kinds Qt's plugins read, with clear and half-clear parts to lay on paper.
void PluginPictureSeeds()
{
    QImage clear(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            clear.setPixel(x, y, qRgba(200, x * 40, 30, y * 85));
    for (const char* format : {"png", "tiff", "webp"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A format whose write fails here is skipped without counting a failure.
        if (!QImageWriter(&buffer, format).write(clear))
            continue; // no plugin for it here
        const QString name = QStringLiteral("clear.") + QLatin1String(format);
        Put("FuzzPictureFile", name, bytes);
    }
    QImage gif = clear;
    // The top-left pixel is made fully clear before the picture is passed to GifOf.
    gif.setPixel(0, 0, qRgba(0, 0, 0, 0));
    Put("FuzzPictureFile", QStringLiteral("clear.gif"), fixtures::GifOf(gif));
    QImage probe;
    const QString probePath = g_root + QStringLiteral("/FuzzPictureFile/clear.png");
    // Reads back the PNG written above through ReadPictureFile on white paper; if that PNG was
    // skipped, this probe fails and is counted.
    Valid(ReadPictureFile(probePath, probe, kWhitePaper).ok(), probePath);
}

void TipSeeds()
{
    // Covers ';' comment lines, blank lines, CRLF endings, a file of only comments, a
    // 5000-character line and an empty file.
    Put("FuzzTipFile", "tips.txt", "; a comment\nDraw with the left button.\n\n; another\n"
                                   "Press Ctrl+Z to take back a stroke.\nThe third tip.\n");
    Put("FuzzTipFile", "crlf.txt", "First tip\r\nSecond tip\r\n");
    Put("FuzzTipFile", "no-tips.txt", "; only comments\n;\n\n");
    Put("FuzzTipFile", "long-line.txt", QByteArray(5000, 'x') + "\nshort\n");
    Put("FuzzTipFile", "empty.txt", QByteArray());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    // decodeName turns the argument into a path using the local 8-bit file name encoding.
    g_root = QFile::decodeName(argv[1]);
    // Three small shapes, so that records name more than one.
    ShapeTable shapes;
    // Three 5×3 white bitmaps, each with one dark pixel at (2,1); Adopt takes the list by move,
    // and shape 0 is made current before any drawing is built from the table.
    std::vector<std::unique_ptr<CShape>> list;
    for (const char* name : {"a_1.bmp", "b_1.bmp", "c_1.bmp"}) {
        QImage bitmap(5, 3, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        bitmap.setPixel(2, 1, qRgb(10, 20, 30));
        list.push_back(std::make_unique<CShape>(QString::fromLatin1(name), bitmap));
    }
    shapes.Adopt(std::move(list));
    shapes.SetCurrentIndex(0);
    DrawingSeeds(shapes);
    HistorySeeds();
    StateSeeds();
    BitmapSeeds();
    JpegSeeds();
    InkJpegSeeds();
    PluginPictureSeeds();
    TipSeeds();
    // Exit code 1 if any write failed or any valid seed was refused; 2 is kept for a wrong
    // argument count.
    return g_failures == 0 ? 0 : 1;
}
