/*
 * Builds the Pattern dialog from two choice pairs, one for the mode and one for the colours, and
 * reads the answers back from them. Ask runs it modally and copies both answers out only when OK
 * is pressed.
 */
#include "edit/ui/CPatternDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "imaging/ui/ChoicePair.h"

// The mode pair lists On first, so `on` is passed inverted as the second choice's check; IsOn
// undoes that inversion.
CPatternDlg::CPatternDlg(bool on, RunColors colors, QWidget* parent)
    : QDialog(parent), m_mode(new ChoicePair(QString(), tr("On"), tr("Off"), !on)),
      m_colors(new ChoicePair(tr("Colors"), tr("Preserve colors"), tr("Use new colors"), colors == RunColors::UseNew))
{
    setWindowTitle(tr("Pattern"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mode);
    layout->addWidget(m_colors);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Keyboard focus starts on whichever mode choice is checked.
    m_mode->FocusChecked();
}

bool CPatternDlg::IsOn() const { return !m_mode->SecondChecked(); }

RunColors CPatternDlg::Colors() const { return m_colors->SecondChecked() ? RunColors::UseNew : RunColors::Preserve; }

bool CPatternDlg::Ask(bool& on, RunColors& colors, QWidget* parent)
{
    CPatternDlg dialog(on, colors, parent);
    // On Cancel, `on` and `colors` keep the values they came in with.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    on = dialog.IsOn();
    colors = dialog.Colors();
    return true;
}
