/*
 * Tests EscapeCheck, which watches a widget's keys while a long operation runs. Pressing Esc asks
 * the user through ShellMessageBox whether to stop, and Cancelled reports an Ok answer. The Asked
 * helper stands in for the dialog and answers with a fixed choice, and CursorCount records the
 * wait cursor. Because PressKey only posts its events, Cancelled has to be what delivers them. Any
 * other key is swallowed while the check exists.
 */
#include "app/ui/EscapeCheck.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/ui/ShellMessageBox.h"
#include "edit/StatusSink.h"

#include <gtest/gtest.h>

namespace
{
// Replaces the message box presenter for its lifetime so no real dialog opens; each question and
// its buttons are recorded and answered with the fixed answer.
struct Asked
{
    Asked(ShellMessageBox::Answer answer)
    {
        ShellMessageBox::SetPresenter([this, answer](const UserMessage& m, ShellMessageBox::Buttons b) {
            messages.push_back(m);
            buttons = b;
            return answer;
        });
    }
    // Resets the presenter to empty so a later call cannot reach this object through the captured
    // this after it is gone.
    ~Asked() { ShellMessageBox::SetPresenter({}); }

    std::vector<UserMessage> messages;
    ShellMessageBox::Buttons buttons = ShellMessageBox::Buttons::Ok;
};

struct CursorCount final : StatusSink
{
    // Counts only the calls that switch the cursor on, since true adds 1 and false adds 0.
    void SetWaitCursor(bool on) override { waits += on; }
    int waits = 0;
};

// Posting rather than sending leaves both events queued until something runs the event loop.
void PressKey(QWidget& target, Qt::Key key, const QString& text = {})
{
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}
} // namespace

TEST(EscapeCheck, EscAsksAndOkStops)
{
    Asked asked(ShellMessageBox::Answer::Ok);
    QLineEdit field;
    EscapeCheck check(&field, QStringLiteral("Cancel Image Import?"));
    EXPECT_FALSE(check.Cancelled()) << "no key: nothing to ask";
    PressKey(field, Qt::Key_Escape);
    EXPECT_TRUE(check.Cancelled());
    ASSERT_EQ(asked.messages.size(), 1u);
    EXPECT_EQ(asked.messages[0].text, "Cancel Image Import?");
    EXPECT_EQ(asked.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(asked.buttons, ShellMessageBox::Buttons::OkCancel);
}

TEST(EscapeCheck, CancelGoesOnWithTheWaitCursorAndOtherKeysAreDropped)
{
    Asked asked(ShellMessageBox::Answer::Cancel);
    QLineEdit field;
    CursorCount cursor;
    {
        EscapeCheck check(&field, QStringLiteral("Stop?"), &cursor);
        PressKey(field, Qt::Key_Escape);
        EXPECT_FALSE(check.Cancelled());
        // Answering Cancel resumes the operation and turns the wait cursor back on once.
        EXPECT_EQ(cursor.waits, 1);
        PressKey(field, Qt::Key_A, QStringLiteral("a"));
        EXPECT_FALSE(check.Cancelled());
        EXPECT_EQ(asked.messages.size(), 1u) << "a key other than Esc asks nothing";
    }
    // The posted 'a' was consumed while the check lived, so it never reached the field.
    EXPECT_TRUE(field.text().isEmpty()) << "the key reached the program during the operation";
    PressKey(field, Qt::Key_B, QStringLiteral("b"));
    // With the check destroyed, processing the queue now delivers the 'b' to the field.
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "b") << "keys work again once the operation is over";
}
