/*
 * Tests how a drawing document is saved to and loaded from bytes: the exact layout, round trips
 * with a background picture, old files, and refusal of malformed or truncated input. Bytes and
 * Int32 build expected files by hand. FakeHost returns a fixed picture for encoding and counts
 * decodes, so tests can show which loads reached it. Save and Open wrap the document's Save and
 * Load, and the constructor routes the document's messages into the fixture's list.
 */
#include "HostileFiles.h"
#include "ModelFixture.h"

#include <climits>

#include "model/BackgroundHost.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    // Each int becomes one byte, so values are meant to lie in 0..255.
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray Int32(std::int32_t v)
{
    // The value is written little-endian, low byte first: Int32(200) is C8 00 00 00 and Int32(-1)
    // is four FF bytes.
    return Bytes({v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, v >> 24 & 0xFF});
}

struct FakeHost : BackgroundHost
{
    // The picture is returned as it stands, so clearing it makes the save's encoding yield
    // nothing.
    QByteArray EncodeBackgroundJpeg() override { return picture; }
    bool DecodeBackgroundJpeg(const QByteArray& jpeg, UserMessage&) override
    {
        // Keeps the bytes it was given and counts calls; accept decides whether decoding succeeds.
        decoded = jpeg;
        ++decodes;
        return accept;
    }
    QByteArray picture = "\xFF\xD8jpeg\xFF\xD9";
    QByteArray decoded;
    int decodes = 0;
    bool accept = true;
};

class DocumentFileTest : public ::testing::Test, public ModelFixture
{
protected:
    DocumentFileTest() { doc.Records().SetMessageSink(Sink()); }

    // 200 x 100, three globs (shape 0, 0, 2), colour changes at 0 and 2, one section.
    void MakeThreeGlobDrawing(CDaubrixDoc& d)
    {
        // Glob (-19, 119) sits on the outer limit, 19 pixels past the 200 x 100 drawing. The
        // single section ends at 3, the glob count.
        ASSERT_TRUE(d.NewDrawing(200, 100));
        shapes.SetCurrentIndex(0);
        ASSERT_TRUE(d.Records().AddGlob(100, 7));
        ASSERT_TRUE(d.Records().AddGlob(-19, 119));
        shapes.SetCurrentIndex(2);
        ASSERT_TRUE(d.Records().AddGlob(3, 4));
        ASSERT_TRUE(d.Records().SetColorChange(2, 360, 128, 255));
        d.Records().CurrentSections().count = 1;
        d.Records().CurrentSections().boundaries[0] = 3;
        d.SetBackgroundColor(MakeRgb(1, 2, 3));
        d.SetPrintSize(150);
    }

    static QByteArray Save(CDaubrixDoc& d)
    {
        // A failed save also fails the calling test, and its bytes are returned anyway.
        const SavedDrawing saved = d.Save();
        EXPECT_TRUE(saved.ok());
        return saved.bytes;
    }
    static LoadError Open(CDaubrixDoc& d, const QByteArray& bytes) { return d.Load(bytes); }

    CDaubrixDoc doc{shapes};
};

// The header fields hold MakeThreeGlobDrawing's size, section data, background colour and print
// size, in written order.
QByteArray ThreeGlobHeader()
{
    return Bytes({7}) + "Daubrix" + Int32(200) + Int32(100) + Int32(1) + Int32(0) + Int32(3)
           + Bytes({1, 2, 3, 0}) + Int32(150);
}

QByteArray ThreeGlobRecords()
{
    return Bytes({3, 0, 0xFF, 0xFF, 2, 0, 5, 0}) + "CGlob" + Bytes({100, 0, 7, 0, 0})
           + Bytes({0x01, 0x80, 0xED, 0xFF, 119, 0, 0}) + Bytes({0x01, 0x80, 3, 0, 4, 0, 2})
           + Bytes({2, 0, 0xFF, 0xFF, 2, 0, 12, 0}) + "CColorChange" + Bytes({0, 0, 0, 0, 0, 0, 200, 50})
           + Bytes({0x05, 0x80, 2, 0, 0, 0, 0x68, 0x01, 128, 255});
}

TEST_F(DocumentFileTest, NewDrawingDefaults)
{
    ASSERT_TRUE(doc.NewDrawing(640, 480));
    EXPECT_EQ(doc.Records().DrawingWidth(), 640);
    EXPECT_EQ(doc.Records().DrawingHeight(), 480);
    EXPECT_EQ(doc.BackgroundColor(), 0u);
    EXPECT_EQ(doc.PrintSize(), 100);
    EXPECT_EQ(doc.Records().GlobCount(), 0);
    EXPECT_TRUE(doc.IsUndoImageValid());
    // Sizes outside 100 to 2048 are refused and leave the previous drawing's size in place.
    EXPECT_FALSE(doc.NewDrawing(99, 480));
    EXPECT_FALSE(doc.NewDrawing(640, 2049));
    EXPECT_EQ(doc.Records().DrawingWidth(), 640);
}

TEST_F(DocumentFileTest, WritesTheExactLayout)
{
    MakeThreeGlobDrawing(doc);
    // The bytes are compared as spaced hex so a mismatch shows which byte differs.
    EXPECT_EQ(Save(doc).toHex(' '), (ThreeGlobHeader() + ThreeGlobRecords() + Int32(0)).toHex(' '));

    CDaubrixDoc empty(shapes);
    // An untouched document saves as 100 x 100 with no globs and ends with a zero picture flag.
    EXPECT_EQ(Save(empty), Bytes({7}) + "Daubrix" + Int32(100) + Int32(100) + Int32(0) + Int32(0) + Int32(0)
                               + Int32(100) + Bytes({0, 0, 0, 0}) + Int32(0));
}

TEST_F(DocumentFileTest, RoundTripWithBackground)
{
    FakeHost host;
    MakeThreeGlobDrawing(doc);
    doc.SetBackgroundHost(&host);
    doc.SetBackgroundImage(true);
    const QByteArray bytes = Save(doc);
    // With a picture, the file ends with flag 1, the picture's length and its bytes.
    EXPECT_EQ(bytes.right(4 + 4 + host.picture.size()), Int32(1) + Int32(host.picture.size()) + host.picture);

    FakeHost readerHost;
    CDaubrixDoc copy(shapes);
    copy.SetBackgroundHost(&readerHost);
    // Every shape is prepared and refreshed, so RecolorPending afterwards shows only what loading
    // marked: shapes 0 and 2, which the globs use.
    shapes.PrepareAll();
    for (int i = 0; i < shapes.Count(); ++i)
        shapes.Shape(i).RefreshColored(); // every copy shows its shape's colour
    ASSERT_EQ(Open(copy, bytes), LoadError::None);
    EXPECT_EQ(copy.Records().DrawingWidth(), 200);
    EXPECT_EQ(copy.Records().DrawingHeight(), 100);
    EXPECT_EQ(copy.Records().Globs(), doc.Records().Globs());
    EXPECT_EQ(copy.Records().ColorChanges().Items(), doc.Records().ColorChanges().Items());
    EXPECT_EQ(copy.Records().CurrentSections().count, 1);
    EXPECT_EQ(copy.Records().SectionStart(2), 0);
    EXPECT_EQ(copy.BackgroundColor(), MakeRgb(1, 2, 3));
    EXPECT_EQ(copy.PrintSize(), 150);
    EXPECT_TRUE(copy.HasBackgroundImage());
    EXPECT_EQ(readerHost.decoded, host.picture);
    // A loaded drawing has no valid undo image yet.
    EXPECT_FALSE(copy.IsUndoImageValid());
    EXPECT_TRUE(shapes.Shape(0).RecolorPending());
    EXPECT_FALSE(shapes.Shape(1).RecolorPending());
    EXPECT_TRUE(shapes.Shape(2).RecolorPending());
    // Saving the loaded copy gives back the same bytes.
    EXPECT_EQ(Save(copy), bytes);
}

TEST_F(DocumentFileTest, BackgroundPartByHostAndDisplay)
{
    FakeHost host;
    MakeThreeGlobDrawing(doc);
    doc.SetBackgroundHost(&host);
    doc.SetBackgroundImage(true);
    const QByteArray withPicture = Save(doc);

    CDaubrixDoc lowColor(shapes);
    FakeHost lowHost;
    lowColor.SetBackgroundHost(&lowHost);
    // In low-colour mode the picture is skipped without decoding, but its bytes are still read, so
    // a file cut by one byte is refused.
    lowColor.SetLowColorMode(true);
    ASSERT_EQ(Open(lowColor, withPicture), LoadError::None);
    EXPECT_FALSE(lowColor.HasBackgroundImage());
    EXPECT_EQ(lowHost.decodes, 0);
    EXPECT_NE(Open(lowColor, withPicture.chopped(1)), LoadError::None); // still checked while skipped

    CDaubrixDoc windowless(shapes);
    // With no host set, the picture is ignored and the drawing still loads.
    ASSERT_EQ(Open(windowless, withPicture), LoadError::None);
    EXPECT_FALSE(windowless.HasBackgroundImage());
    EXPECT_EQ(windowless.Records().GlobCount(), 3);

    CDaubrixDoc refused(shapes);
    FakeHost refusing;
    refusing.accept = false;
    refused.SetBackgroundHost(&refusing);
    // A host that refuses the picture does not fail the load and shows no message.
    ASSERT_EQ(Open(refused, withPicture), LoadError::None);
    EXPECT_FALSE(refused.HasBackgroundImage());
    EXPECT_EQ(refused.Records().GlobCount(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentFileTest, PictureThatCannotBeMadeStillLeavesAReadableFile)
{
    FakeHost host;
    host.picture.clear();
    MakeThreeGlobDrawing(doc);
    doc.SetBackgroundHost(&host);
    doc.SetBackgroundImage(true);
    const QByteArray bytes = Save(doc);
    // An empty encoding writes flag 0, turns the background picture off and reports one message
    // with no icon.
    EXPECT_EQ(bytes.right(4), Int32(0));
    EXPECT_FALSE(doc.HasBackgroundImage());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Error saving background image (mem)");
    EXPECT_EQ(messages[0].icon, MessageIcon::None);
    CDaubrixDoc copy(shapes);
    copy.SetBackgroundHost(&host);
    EXPECT_EQ(Open(copy, bytes), LoadError::None);

    // Without a window the file is complete too: it ends with flag 0.
    CDaubrixDoc windowless(shapes);
    MakeThreeGlobDrawing(windowless);
    windowless.SetBackgroundImage(true);
    EXPECT_EQ(Save(windowless).right(4), Int32(0));
}

TEST_F(DocumentFileTest, OldFilesAndOddValues)
{
    // No sections: the colour follows the base directly; schema-1 records; print size 0.
    const QByteArray old = Bytes({7}) + "Daubrix" + Int32(100) + Int32(2048) + Int32(0) + Int32(0)
                           + Bytes({9, 9, 9, 0}) + Int32(0) + Bytes({1, 0, 0xFF, 0xFF, 1, 0, 5, 0}) + "CGlob"
                           + Bytes({0x10, 0, 0x20, 0}) + Bytes({1, 0, 0xFF, 0xFF, 1, 0, 12, 0}) + "CColorChange"
                           + Int32(0);
    FakeHost host;
    doc.SetBackgroundHost(&host);
    ASSERT_EQ(Open(doc, old), LoadError::None);
    // Height 2048 is the upper limit and print size 0 loads as 100. The schema-1 glob loads with
    // shape 0, and the schema-1 colour change loads as glob 0, hue 0, saturation and value 255.
    EXPECT_EQ(doc.Records().DrawingHeight(), 2048);
    EXPECT_EQ(doc.BackgroundColor(), MakeRgb(9, 9, 9));
    EXPECT_EQ(doc.PrintSize(), 100);
    EXPECT_EQ(doc.Records().Globs(), std::vector<CGlob>{CGlob(16, 32, 0)});
    EXPECT_EQ(doc.Records().ColorChanges().Items(), std::vector<CColorChange>{CColorChange(0, 0, 255, 255)});
}

struct BadFile
{
    const char* name;
    QByteArray bytes;
};

TEST_F(DocumentFileTest, RefusesBadFilesAndKeepsTheDrawing)
{
    const QByteArray good = ThreeGlobHeader() + ThreeGlobRecords() + Int32(0);
    // withHeader puts the given size and section count into an otherwise fixed header.
    auto withHeader = [](int width, int height, int sections) {
        return Bytes({7}) + "Daubrix" + Int32(width) + Int32(height) + Int32(sections) + Int32(0);
    };
    const QByteArray tail = Bytes({0, 0, 0, 0}) + Int32(100) + Bytes({0, 0, 0, 0}) + Int32(0);
    // Each case is wrong in one way; the DrawingWithSections cases differ only in the section base
    // and boundaries they are given.
    const BadFile cases[] = {
        {"signature", Bytes({7}) + "Daubrox" + good.mid(8)},
        {"signature length", Bytes({6}) + "Daubri" + good.mid(8)},
        {"eleven sections", withHeader(200, 100, 11) + QByteArray(44, '\0') + tail},
        {"negative sections", withHeader(200, 100, -1) + tail},
        {"width 99", withHeader(99, 100, 0) + tail},
        {"width 2049", withHeader(2049, 100, 0) + tail},
        {"height 99", withHeader(200, 99, 0) + tail},
        {"height 2049", withHeader(200, 2049, 0) + tail},
        {"unknown class", QByteArray(good).replace("CColorChange", "CColorChangf")},
        {"bad schema", QByteArray(good).replace(QByteArray("\x02\x00\x05\x00", 4), QByteArray("\x03\x00\x05\x00", 4))},
        {"huge glob count", ThreeGlobHeader() + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"huge picture", ThreeGlobHeader() + ThreeGlobRecords() + Int32(1) + Int32(-1) + "abc"},
        {"more globs than the bytes could hold", ThreeGlobHeader() + Bytes({3, 0}) + QByteArray(17, '\0')},
        // Sections are glob counts of the drawing, rising.
        {"section base below 0", HostileFiles::DrawingWithSections(INT_MIN, {3})},
        {"section base past the globs", HostileFiles::DrawingWithSections(4, {})},
        {"boundary past the globs", HostileFiles::DrawingWithSections(0, {INT_MAX, 3})},
        {"negative boundary", HostileFiles::DrawingWithSections(0, {-100, 3})},
        {"boundaries falling", HostileFiles::DrawingWithSections(0, {3, 2})},
        {"boundaries equal", HostileFiles::DrawingWithSections(0, {2, 2})},
    };
    FakeHost host;
    MakeThreeGlobDrawing(doc);
    doc.SetBackgroundHost(&host);
    // The drawing is saved before the bad loads; each refusal must leave it byte for byte the
    // same.
    const QByteArray before = Save(doc);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadError error = Open(doc, c.bytes);
        EXPECT_NE(error, LoadError::None);
        // Every refusal must be reported as BadFormat, not as some other error.
        EXPECT_EQ(error, LoadError::BadFormat);
        EXPECT_EQ(Save(doc), before);
    }
    // No bad file reaches the picture decoder.
    EXPECT_EQ(host.decodes, 0);
    EXPECT_EQ(Open(doc, HostileFiles::DrawingWithSections(1, {1, 2, 3})), LoadError::None)
        << "sections at the globs' ends are sound";
}

TEST_F(DocumentFileTest, EveryTruncationFailsCleanly)
{
    FakeHost host;
    MakeThreeGlobDrawing(doc);
    doc.SetBackgroundHost(&host);
    doc.SetBackgroundImage(true);
    const QByteArray full = Save(doc);
    CDaubrixDoc target(shapes);
    target.SetBackgroundHost(&host);
    // Every strict prefix of a complete file with a picture must fail, and the target must stay
    // without globs from a partial read.
    for (qsizetype length = 0; length < full.size(); ++length) {
        const LoadError error = Open(target, full.left(length));
        EXPECT_NE(error, LoadError::None) << length;
        EXPECT_EQ(target.Records().GlobCount(), 0) << length;
    }
    EXPECT_EQ(Open(target, full), LoadError::None);
    // Only the full load reached the decoder; no truncated picture was passed on.
    EXPECT_EQ(host.decodes, 1);
}

} // namespace
