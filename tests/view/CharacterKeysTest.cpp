/*
 * Tests CharacterKey, the handler for single-character drawing keys, through a real DrawingSession
 * over a document with six small shapes. Each test builds a fresh KeyFixture, so every key starts
 * from the same state: shape 1 current, jitter and polar symmetry off, and one glob already drawn.
 * The checks follow a key's effects into the current shape's colour and index, the document's
 * colour-change records, the DrawingModes counters, the fake palettes' repaint counts and history,
 * the ColorKeyRepaints flags held back during a stroke, and the returned KeyEffects. The last test
 * checks that DrawingKeys() lists exactly the printable characters that change something.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "FakePalettes.h"
#include "color/AutoChange.h"
#include "color/RandomGenerator.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeCommands.h"
#include "shapes/ShapeTable.h"
#include "view/CharacterKeys.h"
#include "edit/ColorKeyRepaints.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "edit/OneShotModes.h"

namespace {

// Families a (three sizes), b (medium only) and c (small and medium); one drawn glob.
struct KeyFixture
{
    KeyFixture()
    {
        std::vector<std::unique_ptr<CShape>> list;
        // The table order gives indexes 0 to 5: a small, medium and large; b medium; c small and
        // medium.
        for (const char* name : {"a_0", "a_1", "a_2", "b_1", "c_0", "c_1"}) {
            QImage bitmap(3, 3, QImage::Format_RGB32);
            bitmap.fill(Qt::white);
            bitmap.setPixel(1, 1, qRgb(255, 0, 0));
            list.push_back(std::make_unique<CShape>(QString::fromLatin1(name) + ".bmp", bitmap));
        }
        shapes.Adopt(std::move(list)); // medium sizes are the ones shown
        shapes.PrepareAll();
        // Starts on a's medium size, from which both size keys can move.
        shapes.SetCurrentIndex(1);
        modes.jitter = false;
        modes.symmetry.polar = false;
        doc.NewDrawing(100, 100);
        // The tools hold the fixture's members, so the session is built only once they all exist.
        DrawingTools tools{shapes, modes, autoChange, random, &palettes, &oneShot, nullptr, &repaints};
        session = std::make_unique<DrawingSession>(doc, tools);
        session->InitialUpdate();
        // One glob drawn and released, so the document holds a colour-change record for LastRecord
        // to read.
        session->Strokes().Press({50, 50}, {});
        session->Strokes().Release();
    }

    KeyEffects Key(char c) { return CharacterKey(*session, QChar(c), repaints); }
    int Records() const { return doc.Records().ColorChangeCount(); }
    HsvColor LastRecord() const
    {
        // Reads the newest colour-change record, so at least one must exist.
        return doc.Records().GetColorChange(Records() - 1)->Color();
    }

    ShapeTable shapes;
    DrawingModes modes;
    AutoChangeState autoChange;
    RandomGenerator random{3};
    OneShotModes oneShot;
    FakePalettes palettes;
    ColorKeyRepaints repaints;
    // Declared after shapes because it is built from them, and members initialise in declaration
    // order.
    CDaubrixDoc doc{shapes};
    std::unique_ptr<DrawingSession> session;
};

TEST(CharacterKeys, ColourKeysWrapHueClampBytesAndAlwaysRecord)
{
    // The flags give which repaint kind must be waiting after the key while the stroke is still
    // held.
    struct Row { char key; HsvColor before; HsvColor after; bool hueSatFlag; bool valueFlag; };
    const Row rows[] = {
        {'1', {358, 100, 100}, {0, 100, 100}, true, false},    // 363 wraps to 0
        {'q', {2, 100, 100}, {360, 100, 100}, true, false},    // -3 wraps to 360
        {'Q', {100, 100, 100}, {95, 100, 100}, true, false},
        {'2', {10, 250, 100}, {10, 255, 100}, true, false},    // clamps
        {'2', {10, 255, 100}, {10, 255, 100}, false, false},   // nothing changes, still recorded
        {'w', {10, 5, 100}, {10, 0, 100}, true, false},
        {'3', {10, 100, 250}, {10, 100, 255}, false, true},
        {'e', {10, 100, 0}, {10, 100, 0}, false, false},
    };
    for (const Row& r : rows) {
        KeyFixture f;
        f.shapes.Current().SetColor(r.before);
        // While the stroke is held, colour repaints are flagged rather than drawn.
        f.session->Strokes().Press({60, 60}, {}); // a stroke: the repaints wait for the release
        const int recordsBefore = f.Records();
        const int colorsRepaintsBefore = f.palettes.colorsRepaints;
        const KeyEffects fx = f.Key(r.key);
        EXPECT_TRUE(fx.drawingChanged);
        EXPECT_EQ(f.shapes.Current().Color(), r.after) << r.key;
        EXPECT_EQ(f.palettes.shown, r.after);
        EXPECT_EQ(f.LastRecord(), r.after);
        // The key may add a record or update the last one, so the count must not fall.
        EXPECT_GE(f.Records(), recordsBefore) << "a record at the end, new or updated";
        EXPECT_EQ(f.repaints.hueSaturation, r.hueSatFlag) << r.key;
        EXPECT_EQ(f.repaints.value, r.valueFlag) << r.key;
        EXPECT_EQ(f.palettes.colorsRepaints, colorsRepaintsBefore) << "no repaint during the stroke";
        const std::size_t historyBefore = f.palettes.history.size();
        // The release paints whatever waited and clears the flags.
        f.session->Strokes().Release();
        const bool changed = r.hueSatFlag || r.valueFlag;
        EXPECT_EQ(f.palettes.colorsRepaints, colorsRepaintsBefore + (changed ? 1 : 0));
        EXPECT_FALSE(f.repaints.Any()) << "the release painted what waited";
        // The colour the keys made joins the colour history at the release, as a drift's does.
        ASSERT_EQ(f.palettes.history.size(), historyBefore + (changed ? 1 : 0)) << r.key;
        if (changed) {
            EXPECT_EQ(f.palettes.history.back(), r.after);
        }
    }
}

TEST(CharacterKeys, ColourKeyOutsideAStrokeRepaintsAtOnce)
{
    KeyFixture f;
    f.shapes.Current().SetColor({10, 100, 100});
    // With no stroke in progress, the palettes repaint once straight away and no flag stays set.
    f.Key('1');
    EXPECT_EQ(f.palettes.colorsRepaints, 1);
    EXPECT_FALSE(f.repaints.Any());
}

TEST(CharacterKeys, SizeKeysStepThroughTheFamilysSizesAndRecordOnlyWhenTheySendTheCommand)
{
    struct Row { int current; char key; int expected; bool recorded; };
    const Row rows[] = {
        {0, '+', 1, true}, {1, '=', 2, true}, {2, '+', 2, false}, // large: nothing
        {2, '-', 1, true}, {1, '-', 0, true}, {0, '-', 0, false},
        {3, '+', 3, true}, // b has no large size: the command goes, the shape stays
    };
    for (const Row& r : rows) {
        KeyFixture f;
        f.shapes.SetCurrentIndex(r.current);
        f.shapes.Current().SetColor({33, 44, 55});
        // A snapshot of the records, so that a refused step can be shown to change nothing.
        const std::vector<CColorChange> before = f.doc.Records().ColorChanges().Items();
        const KeyEffects fx = f.Key(r.key);
        EXPECT_EQ(f.shapes.CurrentIndex(), r.expected) << r.current << r.key;
        // The rows expect updateCursor exactly when a record is made, including b's refused step
        // up, where the index stays put.
        EXPECT_EQ(fx.updateCursor, r.recorded);
        if (r.recorded)
            EXPECT_EQ(f.LastRecord(), f.shapes.Current().Color());
        else
            EXPECT_EQ(f.doc.Records().ColorChanges().Items(), before) << "nothing recorded";
    }
}

TEST(CharacterKeys, FamilyKeysStepToTheShownSizeOfTheNextFamily)
{
    struct Row { int current; char key; int expected; bool found; };
    const Row rows[] = {
        {1, ']', 3, true},  // a (medium shown) -> b medium
        {3, ']', 5, true},  // b -> c medium
        {5, ']', 5, false}, // the last family: stays on its shown shape
        {4, ']', 5, false}, // on c's hidden small size: steps back onto the shown one
        {5, '[', 3, true},
        {1, '[', 1, false}, // the first family
    };
    for (const Row& r : rows) {
        KeyFixture f;
        f.shapes.SetCurrentIndex(r.current);
        const int shownBefore = f.palettes.chosenShapes;
        const KeyEffects fx = f.Key(r.key);
        EXPECT_EQ(f.shapes.CurrentIndex(), r.expected) << r.current << r.key;
        // After any family key, the current shape is a shown size, even when no next family was
        // found.
        EXPECT_TRUE(f.shapes.Current().activeSize);
        EXPECT_EQ(fx.updateCursor, r.found);
        EXPECT_EQ(f.palettes.chosenShapes, shownBefore + (r.found ? 1 : 0));
    }
}

TEST(CharacterKeys, ModeKeysStayWithinTheirLimits)
{
    // A member pointer lets one loop cover several integer fields of DrawingModes.
    struct Row { char key; int DrawingModes::*field; int before; int after; };
    KeyFixture f;
    // polarCount lives inside symmetry, so a reference lambda stands in for a member pointer.
    auto polar = [&]() -> int& { return f.modes.symmetry.polarCount; };
    const struct { char key; int before; int after; } polarRows[] = {
        {'4', 5, 6}, {'4', 50, 50}, {'r', 5, 4}, {'R', 2, 2}};
    for (const auto& r : polarRows) {
        polar() = r.before;
        f.Key(r.key);
        EXPECT_EQ(polar(), r.after) << r.key;
    }
    const Row rows[] = {
        {'5', &DrawingModes::jitterAmount, 7, 8}, {'5', &DrawingModes::jitterAmount, 8, 8},
        {'t', &DrawingModes::jitterAmount, 1, 1}, {'T', &DrawingModes::jitterAmount, 3, 2},
        {'6', &DrawingModes::skipValue, 9, 10},   {'6', &DrawingModes::skipValue, 10, 10},
        {'6', &DrawingModes::skipValue, 40, 40},  {'y', &DrawingModes::skipValue, 40, 39},
        {'Y', &DrawingModes::skipValue, 1, 1},
    };
    for (const Row& r : rows) {
        f.modes.*r.field = r.before;
        f.Key(r.key);
        EXPECT_EQ(f.modes.*r.field, r.after) << r.key;
    }
}

TEST(CharacterKeys, PolarKeysRedrawTheRubberBandOnlyInLinesAndTabStepsThePalettes)
{
    KeyFixture f;
    // The polar keys ask for a rubber-band repaint only in lines mode; the jitter key never does.
    EXPECT_FALSE(f.Key('4').repaintRubberBand);
    f.modes.lines = true;
    EXPECT_TRUE(f.Key('4').repaintRubberBand);
    EXPECT_TRUE(f.Key('r').repaintRubberBand);
    EXPECT_FALSE(f.Key('5').repaintRubberBand);
    EXPECT_TRUE(f.Key('\t').stepPalettes);
    const KeyEffects nothing = f.Key('z');
    // 'z' is bound to nothing, so all three effects stay false.
    EXPECT_FALSE(nothing.stepPalettes || nothing.updateCursor || nothing.drawingChanged);
}

} // namespace

namespace {
// What a character key can change, to tell whether it did anything at all.
struct KeyOutcome
{
    KeyEffects effects;
    // True when the key changed any state PressOn compares, or set any effect flag.
    bool changed = false;
};

KeyOutcome PressOn(int shapeIndex, QChar key)
{
    KeyFixture f;
    f.shapes.SetCurrentIndex(shapeIndex);
    // These values lie strictly inside each counter's limits, so both the raising and the lowering
    // keys change them.
    f.modes.symmetry.polarCount = 10;
    f.modes.jitterAmount = 4;
    f.modes.skipValue = 5;
    const HsvColor color = f.shapes.Current().Color();
    const int records = f.Records();
    KeyOutcome out;
    out.effects = CharacterKey(*f.session, key, f.repaints);
    // Compares every piece of state a key can alter with its value before the key.
    out.changed = f.shapes.CurrentIndex() != shapeIndex || !(f.shapes.Current().Color() == color)
                  || f.Records() != records || f.modes.symmetry.polarCount != 10
                  || f.modes.jitterAmount != 4 || f.modes.skipValue != 5 || out.effects.stepPalettes
                  || out.effects.updateCursor || out.effects.drawingChanged;
    return out;
}

// Shape 1 (a, three sizes) lets both size keys move and only ']' find a family; shape 3 (b, one
// size) is where '[' finds one.
bool DoesSomething(QChar key)
{
    // From a family with three sizes in the middle, and from one with a single size.
    return PressOn(1, key).changed || PressOn(3, key).changed;
}
} // namespace

// The manual's key list is made from DrawingKeys(): every key on it does something, in
// either case, and no other character does anything.
TEST(CharacterKeys, TheKeyListNamesExactlyTheKeysThatDoSomething)
{
    // Keys from every row of DrawingKeys(), joined into one string.
    QString listed;
    for (const DrawingKeyInfo& row : DrawingKeys())
        listed += QString::fromLatin1(row.keys);
    for (QChar key : listed) {
        EXPECT_TRUE(DoesSomething(key)) << "listed key " << char(key.unicode()) << " does nothing";
        EXPECT_TRUE(DoesSomething(key.toUpper())) << char(key.toUpper().unicode());
    }
    // Covers every printable ASCII character, from space to tilde; Tab lies outside this range.
    for (char c = ' '; c <= '~'; ++c) {
        const QChar key = QChar::fromLatin1(c);
        // An unlisted key is tested in the case typed, and it must do nothing at all.
        if (!listed.contains(key, Qt::CaseInsensitive)) {
            EXPECT_FALSE(DoesSomething(key)) << "key " << c << " does something but is not listed";
        }
    }
}
