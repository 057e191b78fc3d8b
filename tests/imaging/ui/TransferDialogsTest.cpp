/*
 * Checks the small transfer dialogs. Each run-choice question must show its own title, group
 * caption and choices with the remembered answer checked. Ask must store the other choice on OK
 * and leave the answer alone on Cancel. AnswerNext must be called before Ask, since it queues the
 * clicks that run once Ask's modal dialog is showing.
 */
#include "edit/ui/CPatternDlg.h"
#include "edit/ui/CRunChoiceDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Collects each radio's text in child order, with a trailing * on the checked one, so one
// comparison covers both labels and selection.
QStringList RadioTexts(QWidget& dialog)
{
    QStringList texts;
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        texts << radio->text() + (radio->isChecked() ? QStringLiteral("*") : QString());
    return texts;
}

// Once the dialog runs: checks its other choice, then presses OK or Cancel.
void AnswerNext(bool ok)
{
    // A zero-delay timer fires only when an event loop runs, which here is the modal loop of the
    // dialog Ask opens. That is why the lambda finds this dialog as the active modal widget.
    QTimer::singleShot(0, [ok] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Only the first unchecked radio is clicked; with two choices that is the other answer.
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (!radio->isChecked()) {
                radio->click();
                break;
            }
        dialog->findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TEST(TransferDialogs, EachQuestionShowsItsTextsWithTheRememberedAnswerChecked)
{
    struct Case
    {
        const CRunChoiceDlg::Question& question;
        QString title;
        QString group;
        QStringList choices;
    };
    const Case cases[] = {
        {CRunChoiceDlg::kCut, "Cut", "Cut", {"Entire Drawing*", "Last Section Only"}},
        {CRunChoiceDlg::kCopy, "Copy", "Copy", {"Entire Drawing*", "Last Section Only"}},
        {CRunChoiceDlg::kPaste, "Paste", "Colors", {"Preserve colors*", "Use new colors"}},
        {CRunChoiceDlg::kDefinePattern, "Define Pattern", "Make Pattern From", {"Entire Drawing*", "Last Section Only"}},
    };
    for (const Case& c : cases) {
        // With false as the remembered answer, the first choice is expected to be the checked one.
        CRunChoiceDlg dialog(c.question, false, nullptr);
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), c.group);
        EXPECT_EQ(RadioTexts(dialog), c.choices);
    }
    CPatternDlg pattern(false, RunColors::UseNew, nullptr);
    EXPECT_EQ(pattern.windowTitle(), QStringLiteral("Pattern"));
    // The pattern dialog has two groups: false leaves Off checked, and UseNew checks Use new
    // colors.
    EXPECT_EQ(RadioTexts(pattern), QStringList({"On", "Off*", "Preserve colors", "Use new colors*"}));
}

TEST(TransferDialogs, OkStoresTheAnswerAndCancelKeepsTheOldOne)
{
    RunRange range = RunRange::EntireDrawing;
    AnswerNext(false);
    // Cancel returns false, and range keeps EntireDrawing even though the other radio was clicked
    // first.
    EXPECT_FALSE(CRunChoiceDlg::Ask(CRunChoiceDlg::kCopy, range, nullptr));
    EXPECT_EQ(range, RunRange::EntireDrawing);
    AnswerNext(true);
    EXPECT_TRUE(CRunChoiceDlg::Ask(CRunChoiceDlg::kCopy, range, nullptr));
    EXPECT_EQ(range, RunRange::LastSectionOnly);

    RunColors colors = RunColors::Preserve;
    AnswerNext(true);
    EXPECT_TRUE(CRunChoiceDlg::Ask(CRunChoiceDlg::kPaste, colors, nullptr));
    EXPECT_EQ(colors, RunColors::UseNew);

    bool on = false;
    AnswerNext(true); // the first unchecked choice is "On"
    EXPECT_TRUE(CPatternDlg::Ask(on, colors, nullptr));
    EXPECT_TRUE(on);
    // Only On was clicked, so colours keep the UseNew they came in with.
    EXPECT_EQ(colors, RunColors::UseNew);
}

} // namespace
