/*
 * Builds the one-question dialogs from a Question and maps the checked choice to the caller's
 * remembered answer. Each Ask overload turns the answer into "second choice checked" to open the
 * dialog. On OK it turns the check back into the same enum, so the remembered answer is what comes
 * up next time. RunRange answers map their second choice to LastSectionOnly, and RunColors answers
 * map theirs to UseNew.
 */
#include "edit/ui/CRunChoiceDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "imaging/ui/ChoicePair.h"

// Each Question holds the window title, the group label, then the first and second choices, in
// that order; the texts are translated with tr when a dialog is built.
const CRunChoiceDlg::Question CRunChoiceDlg::kCut{"Cut", "Cut", "Entire Drawing", "Last Section Only"};
const CRunChoiceDlg::Question CRunChoiceDlg::kCopy{"Copy", "Copy", "Entire Drawing", "Last Section Only"};
const CRunChoiceDlg::Question CRunChoiceDlg::kPaste{"Paste", "Colors", "Preserve colors", "Use new colors"};
const CRunChoiceDlg::Question CRunChoiceDlg::kDefinePattern{"Define Pattern", "Make Pattern From", "Entire Drawing",
                                                            "Last Section Only"};

CRunChoiceDlg::CRunChoiceDlg(const Question& question, bool secondChecked, QWidget* parent)
    : QDialog(parent),
      m_choice(new ChoicePair(tr(question.group), tr(question.first), tr(question.second), secondChecked))
{
    setWindowTitle(tr(question.title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_choice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Focus starts on the checked choice, so Enter accepts the remembered answer.
    m_choice->FocusChecked();
}

bool CRunChoiceDlg::SecondChecked() const { return m_choice->SecondChecked(); }

bool CRunChoiceDlg::Ask(const Question& question, RunRange& answer, QWidget* parent)
{
    CRunChoiceDlg dialog(question, answer == RunRange::LastSectionOnly, parent);
    // On Cancel the answer is left unchanged and the caller gets false, so the command does not
    // run.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer = dialog.SecondChecked() ? RunRange::LastSectionOnly : RunRange::EntireDrawing;
    return true;
}

bool CRunChoiceDlg::Ask(const Question& question, RunColors& answer, QWidget* parent)
{
    // For colours the second choice means new colours, so a remembered UseNew opens with it
    // checked.
    CRunChoiceDlg dialog(question, answer == RunColors::UseNew, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer = dialog.SecondChecked() ? RunColors::UseNew : RunColors::Preserve;
    return true;
}
