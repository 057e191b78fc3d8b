#include "SessionFixture.h"

#include "view/KeyframeBudget.h"

#include <gtest/gtest.h>

namespace {

// A drawing long enough to keep keyframes every 2,000 globs, sharing a budget.
struct BudgetDrawing : SessionFixture
{
    explicit BudgetDrawing(KeyframeBudget& budget)
    {
        for (int i = 0; i < 6000; ++i)
            doc.Records().AppendGlob(i % 200, (i / 200) % 100);
        Canvas().InitialUpdate();
        Canvas().Keyframes().SetMinSpacing(1000);
        Canvas().Keyframes().ShareBudget(&budget);
    }

    void Regenerate()
    {
        Canvas().Regenerate();
        Canvas().Paint({});
    }

    const KeyframeStore& Keyframes() { return Canvas().Keyframes(); }
};

qsizetype FrameBytes()
{
    KeyframeBudget unused;
    BudgetDrawing probe(unused);
    return probe.Canvas().DrawingImage().sizeInBytes();
}

TEST(KeyframeBudget, TheDrawingWorkedOnTakesTheRoomOfTheOthers)
{
    const qsizetype frame = FrameBytes();
    KeyframeBudget budget(4 * frame);
    BudgetDrawing a(budget);
    a.Regenerate();
    ASSERT_EQ(a.Keyframes().Count(), 3); // at 2,000, 4,000 and 6,000
    {
        BudgetDrawing b(budget);
        b.Regenerate();
        EXPECT_EQ(b.Keyframes().Count(), 3);
        EXPECT_EQ(a.Keyframes().Count(), 1);
        EXPECT_LE(budget.Used(), budget.Limit());
        // Back to the first drawing: a replay through it takes the room back.
        a.session->History().ReleaseSlider(5000);
        a.Canvas().Paint({});
        EXPECT_EQ(a.Keyframes().Count(), 3);
        EXPECT_EQ(b.Keyframes().Count(), 1);
        EXPECT_EQ(budget.Used(), 4 * frame);
    }
    // A closed drawing leaves the budget; its room is free for the others.
    EXPECT_EQ(budget.Used(), 3 * frame);
    BudgetDrawing c(budget);
    c.Regenerate();
    EXPECT_EQ(c.Keyframes().Count(), 3);
    EXPECT_EQ(a.Keyframes().Count(), 1);
}

TEST(KeyframeBudget, APictureLargerThanTheWholeBudgetIsNotKept)
{
    KeyframeBudget budget(FrameBytes() / 2);
    BudgetDrawing a(budget);
    a.Regenerate();
    EXPECT_EQ(a.Keyframes().Count(), 0);
    EXPECT_EQ(a.Canvas().DrawingImage(), a.Canvas().RenderAll());
}

} // namespace
