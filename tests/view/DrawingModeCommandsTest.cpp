/*
 * These tests cover the drawing-mode commands as free functions. Each takes the DrawingModes, a
 * Ctrl state and a dialog callback, changes the settings and returns ModeEffects flags that the
 * window acts on. Table rows set up the modes before a command and give the settings and effects
 * expected after it. Some tests use a SessionFixture to follow the move-centre one-shot mode
 * through a press, a release and Undo, and to measure the rubber band's repaint area across
 * mirrored copies.
 */
#include "SessionFixture.h"

#include <gtest/gtest.h>

#include "view/DrawingModeCommands.h"
#include "edit/OneShotModes.h"
#include "edit/UndoState.h"

namespace {

using Command = ModeEffects (*)(DrawingModes&, CtrlKey, const ModeDialog&);

// Returns a reference, so a test can both set up and read the setting a command toggles; any
// command other than Lines or Jitter maps to skipping.
bool& SettingOf(DrawingModes& m, Command command)
{
    if (command == &LinesCommand)
        return m.lines;
    if (command == &JitterCommand)
        return m.jitter;
    return m.skipping;
}

// A dialog that must not appear.
bool NoDialog(DrawingModes&)
{
    // Passed with CtrlKey::Held to show that Ctrl toggles the setting without running the dialog.
    ADD_FAILURE() << "the dialog ran";
    return false;
}

TEST(DrawingModeCommands, CtrlTogglesAndAModeLeftOnEndsPatternDrawing)
{
    struct Row { Command command; bool on; bool pattern; bool expectPattern; };
    // Pattern mode ends only when a command switches its mode on. Switching it off, as in the "on"
    // rows, leaves pattern mode as it was.
    const Row rows[] = {
        {&LinesCommand, false, true, false}, {&LinesCommand, true, true, true},
        {&JitterCommand, false, true, false}, {&JitterCommand, true, true, true},
        {&SkippingCommand, false, true, false}, {&SkippingCommand, true, false, false},
    };
    for (const Row& r : rows) {
        DrawingModes m;
        SettingOf(m, r.command) = r.on;
        m.patternMode = r.pattern;
        const ModeEffects fx = r.command(m, CtrlKey::Held, NoDialog);
        EXPECT_EQ(SettingOf(m, r.command), !r.on);
        EXPECT_EQ(m.patternMode, r.expectPattern);
        // A cursor update is asked for exactly when the command ended pattern mode.
        EXPECT_EQ(fx.updateCursor, r.pattern && !r.expectPattern);
    }
}

TEST(DrawingModeCommands, PlainCommandRunsTheDialogAndCancelStillEndsPatternWhenModeIsOn)
{
    // Each command is run three times on the same modes: cancelled with its setting off, cancelled
    // with it on, then accepted by a dialog that turns it off.
    for (Command command : {&LinesCommand, &JitterCommand, &SkippingCommand}) {
        DrawingModes m;
        SettingOf(m, command) = false;
        m.patternMode = true;
        int shown = 0;
        const ModeDialog cancel = [&](DrawingModes&) { ++shown; return false; };
        command(m, CtrlKey::Up, cancel);
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(m.patternMode) << "cancelled with the mode off";
        SettingOf(m, command) = true;
        command(m, CtrlKey::Up, cancel);
        EXPECT_FALSE(m.patternMode) << "cancelled with the mode on";
        const ModeDialog turnOff = [&](DrawingModes& d) { SettingOf(d, command) = false; return true; };
        command(m, CtrlKey::Up, turnOff);
        EXPECT_FALSE(SettingOf(m, command));
    }
}

TEST(DrawingModeCommands, LinesOnClearsTheAnchorAndLinesOffRepaintsTheBand)
{
    struct Row { bool before; CtrlKey ctrl; bool dialogSets; bool clearAnchor; bool repaintBand; };
    // The effects follow the change in Lines, whether Ctrl or the dialog made it. Off to on clears
    // the anchor, on to off repaints the band, and an unchanged setting asks for neither.
    const Row rows[] = {
        {false, CtrlKey::Held, false, true, false},
        {true, CtrlKey::Held, false, false, true},
        {false, CtrlKey::Up, true, true, false},
        {true, CtrlKey::Up, true, false, false}, // density change only
        {true, CtrlKey::Up, false, false, true},
        {false, CtrlKey::Up, false, false, false},
    };
    for (const Row& r : rows) {
        DrawingModes m;
        m.lines = r.before;
        const ModeEffects fx = LinesCommand(m, r.ctrl, [&](DrawingModes& d) {
            d.lines = r.dialogSets;
            return true;
        });
        EXPECT_EQ(fx.clearLineAnchor, r.clearAnchor) << r.before << r.dialogSets;
        EXPECT_EQ(fx.repaintRubberBand, r.repaintBand) << r.before << r.dialogSets;
    }
}

// Holds the four symmetry flags so that a whole state fits in one table cell; Read and Write copy
// them in the order horizontal, vertical, both, polar.
struct Sym { bool h, v, b, polar; };

Sym Read(const SymmetrySettings& s) { return {s.mirrorHorizontal, s.mirrorVertical, s.mirrorBoth, s.polar}; }

void Write(SymmetrySettings& s, Sym v)
{
    s.mirrorHorizontal = v.h;
    s.mirrorVertical = v.v;
    s.mirrorBoth = v.b;
    s.polar = v.polar;
}

// Compares all four flags; the tests check it with EXPECT_TRUE.
bool operator==(Sym a, Sym b) { return a.h == b.h && a.v == b.v && a.b == b.b && a.polar == b.polar; }

TEST(DrawingModeCommands, AMirrorSwitchedOnSwitchesTheOtherFamiliesOff)
{
    struct Row { Mirror which; Sym before; Sym after; };
    // The first three rows switch a mirror on, which clears the other two mirrors and polar. The
    // last two switch one off and leave the other flags as they were.
    const Row rows[] = {
        {Mirror::Horizontal, {false, true, true, true}, {true, false, false, false}},
        {Mirror::Vertical, {true, false, true, true}, {false, true, false, false}},
        {Mirror::Both, {true, true, false, true}, {false, false, true, false}},
        // Switching one off leaves the rest as they were (settings may combine them).
        {Mirror::Horizontal, {true, true, false, true}, {false, true, false, true}},
        {Mirror::Both, {false, true, true, false}, {false, true, false, false}},
    };
    for (const Row& r : rows) {
        DrawingModes m;
        Write(m.symmetry, r.before);
        MirrorCommand(m, r.which);
        EXPECT_TRUE(Read(m.symmetry) == r.after) << int(r.which);
    }
}

TEST(DrawingModeCommands, PolarOnAfterTheCommandSwitchesEveryMirrorOff)
{
    struct Row { CtrlKey ctrl; bool dialogResult; bool dialogPolar; Sym before; Sym after; };
    // Ctrl toggles polar without the dialog. Whenever polar ends up on, every mirror is cleared,
    // even after a cancel, while polar switched off leaves the mirrors alone.
    const Row rows[] = {
        {CtrlKey::Held, false, false, {true, true, true, false}, {false, false, false, true}},
        {CtrlKey::Held, false, false, {false, false, false, true}, {false, false, false, false}},
        {CtrlKey::Up, true, true, {false, true, false, false}, {false, false, false, true}},
        {CtrlKey::Up, true, false, {true, false, false, true}, {true, false, false, false}},
        // Cancel with polar on and mirrors read from the settings: the command still tidies.
        {CtrlKey::Up, false, false, {true, false, true, true}, {false, false, false, true}},
    };
    for (const Row& r : rows) {
        DrawingModes m;
        Write(m.symmetry, r.before);
        // The stub writes polar only when it reports that the dialog was accepted, as a real
        // cancel would leave the settings unchanged.
        PolarMirrorCommand(m, r.ctrl, [&](DrawingModes& d) {
            if (r.dialogResult)
                d.symmetry.polar = r.dialogPolar;
            return r.dialogResult;
        });
        EXPECT_TRUE(Read(m.symmetry) == r.after);
    }
}

TEST(DrawingModeCommands, SymmetryAndCentreCommandsRepaintTheBandOnlyWithLinesOn)
{
    // Each command is run once with Lines off and once with it on; repaintRubberBand must follow
    // Lines in both.
    for (bool lines : {false, true}) {
        SessionFixture f;
        f.modes.lines = lines;
        const auto none = [](DrawingModes&) { return false; };
        EXPECT_EQ(MirrorCommand(f.modes, Mirror::Vertical).repaintRubberBand, lines);
        EXPECT_EQ(PolarMirrorCommand(f.modes, CtrlKey::Up, none).repaintRubberBand, lines);
        EXPECT_EQ(ResetCenterCommand(*f.session).repaintRubberBand, lines);
        OneShotModes oneShot;
        EXPECT_EQ(MoveCenterCommand(f.modes, oneShot).repaintRubberBand, lines);
    }
}

TEST(DrawingModeCommands, MoveCenterClickIsUndoableAndLeavesNoSection)
{
    SessionFixture f;
    f.Stroke({{10, 10}, {12, 10}});
    f.modes.lines = true;
    OneShotModes& oneShot = f.oneShot;
    const QPoint oldCentre = f.session->Centre();

    // Entering the mode puts Lines aside in savedLines and turns it off, so the click that follows
    // is not taken as a line point.
    ModeEffects fx = MoveCenterCommand(f.modes, oneShot);
    EXPECT_TRUE(oneShot.moveCentre);
    EXPECT_TRUE(fx.movePointerToCentre);
    EXPECT_FALSE(f.modes.lines);
    EXPECT_TRUE(f.modes.savedLines);

    // The press both moves the centre and ends the one-shot state: Lines comes back, the band is
    // repainted and the move is recorded for Undo.
    fx = MoveCenterPress(*f.session, {40, 30});
    EXPECT_EQ(f.session->Centre(), QPoint(40, 30));
    EXPECT_EQ(f.session->Undo().State(), UndoMoveCenter);
    EXPECT_TRUE(f.modes.lines);
    EXPECT_TRUE(fx.repaintRubberBand);
    // The section count is taken before the release so the test can show that the release adds no
    // boundary.
    const int sections = f.doc.Records().CurrentSections().count;
    EXPECT_TRUE(f.session->Strokes().Release()); // the release ends the mode
    EXPECT_EQ(f.doc.Records().CurrentSections().count, sections);
    EXPECT_FALSE(oneShot.moveCentre);
    // Still only the first stroke's two globs: the centre press laid none.
    EXPECT_EQ(f.doc.Records().GlobCount(), 2);

    // Undo swaps the old centre back, and a second Undo, acting as Redo, restores the new one.
    f.session->History().Undo();
    EXPECT_EQ(f.session->Centre(), oldCentre);
    f.session->History().Undo();
    EXPECT_EQ(f.session->Centre(), QPoint(40, 30));
}

TEST(DrawingModeCommands, LeavingMoveCenterKeepsOrRestoresLines)
{
    DrawingModes m;
    m.lines = true;
    OneShotModes oneShot;
    MoveCenterCommand(m, oneShot);
    MoveCenterCommand(m, oneShot); // the command again: Lines stays off
    EXPECT_FALSE(oneShot.moveCentre);
    // A second command leaves the mode without restoring the Lines put aside, unlike the cancel
    // below.
    EXPECT_FALSE(m.lines);

    m.lines = true;
    MoveCenterCommand(m, oneShot);
    const ModeEffects fx = CancelOneShotMode(m, oneShot); // Esc or right button
    EXPECT_FALSE(oneShot.moveCentre);
    EXPECT_TRUE(m.lines);
    EXPECT_TRUE(fx.updateCursor && fx.repaintRubberBand);
    // With no one-shot mode active, a cancel asks for no cursor update.
    EXPECT_FALSE(CancelOneShotMode(m, oneShot).updateCursor);
}

TEST(DrawingModeCommands, MoveCenterDuringSamplingKeepsTheLinesAlreadyPutAside)
{
    DrawingModes m;
    m.lines = false;
    m.savedLines = true; // sampling suspended Lines
    OneShotModes oneShot;
    oneShot.sampleColour = true;
    // Sampling already saved Lines as on. The command must keep that saved value rather than
    // overwrite it with the current off, so cancelling move-centre hands Lines back while sampling
    // goes on.
    MoveCenterCommand(m, oneShot);
    CancelOneShotMode(m, oneShot); // ends move-centre first
    EXPECT_TRUE(oneShot.sampleColour);
    EXPECT_TRUE(m.lines);
}

TEST(DrawingModeCommands, ResetCenterIsNotRecordedForUndo)
{
    SessionFixture f;
    f.session->MoveCentre(QPoint(5, 5));
    f.session->History().RecordDrawingUndo();
    ResetCenterCommand(*f.session);
    EXPECT_EQ(f.session->Centre(), ResetCentre(200, 100));
    // The recorded drawing undo survives the reset.
    EXPECT_EQ(f.session->Undo().State(), UndoDrawing);
}

TEST(DrawingModeCommands, RubberBandAreaCoversEveryCopyAndVanishesWithLines)
{
    SessionFixture f;
    f.modes.lines = true;
    f.modes.symmetry.mirrorHorizontal = true;
    f.session->MoveCentre(QPoint(100, 50));
    f.session->Strokes().LinesClick({20, 10}, false);
    // Mirroring about centre x 100 maps x 20 to 180 and x 30 to 170. The area spans both copies, x
    // 20 to 180 and y 10 to 40, grown by one pixel on each side.
    f.session->Strokes().MoveRubberBand({30, 40});
    // The band 20,10-30,40 and its mirror 180,10-170,40.
    EXPECT_EQ(RubberBandArea(f.session->Strokes()), QRect(QPoint(19, 9), QPoint(181, 41)));
    f.modes.lines = false;
    EXPECT_TRUE(RubberBandArea(f.session->Strokes()).isNull());
}

} // namespace
