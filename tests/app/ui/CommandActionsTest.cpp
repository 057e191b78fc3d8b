#include <QAction>
#include <QWidget>

#include "app/ui/CommandActions.h"

#include <gtest/gtest.h>

namespace {

// A command's rule is checked again when it runs: the button may still show the state from
// before the drawing changed, as a key pressed at once after a Cut would find it.
TEST(CommandActions, ACommandWhoseRuleNoLongerHoldsDoesNotRun)
{
    QWidget owner;
    CommandActions actions(&owner);
    bool allowed = true;
    int runs = 0;
    actions.Registry().Add(CommandId::Copy, [&] { ++runs; }, [&](QAction& a) { a.setEnabled(allowed); });
    QAction* copy = actions.Action(CommandId::Copy);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(runs, 1);

    allowed = false; // the drawing changed; no update has run since
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(copy->isEnabled());
}

// What one command changes shows on every other command's button at once.
TEST(CommandActions, RunningACommandUpdatesEveryButton)
{
    QWidget owner;
    CommandActions actions(&owner);
    bool clipHoldsGlobs = false;
    actions.Registry().Add(CommandId::Copy, [&] { clipHoldsGlobs = true; }, CommandRegistry::AlwaysEnabled);
    actions.Registry().Add(CommandId::Paste, [] {}, [&](QAction& a) { a.setEnabled(clipHoldsGlobs); });
    ASSERT_FALSE(actions.Action(CommandId::Paste)->isEnabled());
    actions.Action(CommandId::Copy)->trigger();
    EXPECT_TRUE(actions.Action(CommandId::Paste)->isEnabled());
}

} // namespace
