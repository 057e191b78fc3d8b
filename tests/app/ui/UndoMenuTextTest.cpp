/*
 * Tests that UndoMenuText labels the last recorded action with "&Undo" or "&Redo" and the Ctrl+Z
 * shortcut, following an UndoLevel as each Step switches between taking back and redoing. A
 * CountingEntry adds to counters owned by the test each time the level calls its Undo or Redo, so
 * every case checks both the label and which way a step went. The second test covers an empty
 * level, a new Record after an undo, and Forget.
 */
#include <memory>

#include <gtest/gtest.h>

#include "app/ui/UndoMenuText.h"
#include "edit/UndoLevel.h"

namespace {

// Counts its steps, so a test sees which way the level ran it.
class CountingEntry final : public UndoEntry
{
public:
    // Keeps references to the test's counters, so those ints must outlive the entry; the level
    // owns the entry once Record takes the unique_ptr.
    CountingEntry(UndoKind kind, int& undos, int& redos) : m_kind(kind), m_undos(undos), m_redos(redos) {}
    UndoKind Kind() const override { return m_kind; }
    void Undo() override { ++m_undos; }
    void Redo() override { ++m_redos; }

private:
    UndoKind m_kind;
    int& m_undos;
    int& m_redos;
};

} // namespace

TEST(UndoMenuText, NamesTheActionAndWhichWayTheNextStepGoes)
{
    const struct {
        UndoKind kind;
        const char* undo;
        const char* redo;
        UndoState undoState;
    } cases[] = {
        {UndoKind::Depth, "&Undo Simulate Depth\tCtrl+Z", "&Redo Simulate Depth\tCtrl+Z", UndoDepth},
        {UndoKind::Drawing, "&Undo Drawing\tCtrl+Z", "&Redo Drawing\tCtrl+Z", UndoDrawing},
        {UndoKind::MoveCenter, "&Undo Move Center\tCtrl+Z", "&Redo Move Center\tCtrl+Z", UndoMoveCenter},
        {UndoKind::Clear, "&Undo Clear Drawing\tCtrl+Z", "&Redo Clear Drawing\tCtrl+Z", UndoClear},
        {UndoKind::Cut, "&Undo Cut\tCtrl+Z", "&Redo Cut\tCtrl+Z", UndoCut},
        {UndoKind::Paste, "&Undo Paste\tCtrl+Z", "&Redo Paste\tCtrl+Z", UndoPaste},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undo);
        int undos = 0, redos = 0;
        UndoLevel level;
        level.Record(std::make_unique<CountingEntry>(c.kind, undos, redos));
        EXPECT_EQ(UndoMenuText(level), QString::fromLatin1(c.undo));
        EXPECT_EQ(level.State(), c.undoState);
        level.Step();
        EXPECT_EQ(undos, 1);
        EXPECT_EQ(UndoMenuText(level), QString::fromLatin1(c.redo));
        // The expected redo state is the case's undo state shifted by RedoDepth minus UndoDepth,
        // which holds only if every redo kind sits at that same distance from its undo kind.
        EXPECT_EQ(level.State(), UndoState(c.undoState + RedoDepth - UndoDepth));
        level.Step();
        EXPECT_EQ(redos, 1);
        EXPECT_EQ(UndoMenuText(level), QString::fromLatin1(c.undo));
    }
}

TEST(UndoMenuText, ANewActionReplacesAnUndoneOneAndForgettingLeavesNothing)
{
    int undos = 0, redos = 0;
    UndoLevel level;
    level.Step(); // nothing to take back: nothing happens
    EXPECT_EQ(UndoMenuText(level), QStringLiteral("&Undo\tCtrl+Z"));
    level.Record(std::make_unique<CountingEntry>(UndoKind::Cut, undos, redos));
    level.Step();
    ASSERT_TRUE(level.IsRedo());
    // Recording over an undone Cut replaces it, so the label names Drawing instead of offering to
    // redo Cut.
    level.Record(std::make_unique<CountingEntry>(UndoKind::Drawing, undos, redos));
    EXPECT_EQ(UndoMenuText(level), QStringLiteral("&Undo Drawing\tCtrl+Z"));
    level.Forget();
    EXPECT_EQ(level.State(), UndoNothing);
    EXPECT_EQ(UndoMenuText(level), QStringLiteral("&Undo\tCtrl+Z"));
    level.Step();
    // The Cut was undone once and the Drawing was forgotten before the last Step, so that Step ran
    // neither way and the total stays 1.
    EXPECT_EQ(undos + redos, 1);
}
