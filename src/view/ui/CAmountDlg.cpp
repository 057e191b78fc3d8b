/*
 * Shows a modal dialog with an on/off choice and one slider, both read from DrawingModes through
 * the member pointers in an AmountDialogDescription. OK writes both values back through the same
 * pointers, so one class serves any such mode.
 */
#include "view/ui/CAmountDlg.h"

#include <QSlider>

#include "edit/DrawingModes.h"

CAmountDlg::CAmountDlg(const AmountDialogDescription& description, DrawingModes& modes, QWidget* parent)
    : CModeDlg(tr(description.title), modes.*description.on, parent), m_description(description), m_modes(modes)
{
    m_amount = AddSlider(tr(description.group), tr(description.low), tr(description.high), description.minimum,
                         description.maximum, modes.*description.amount);
    AddButtons();
}

void CAmountDlg::accept()
{
    // Nothing reaches the modes before OK; Cancel leaves both members as they were.
    m_modes.*m_description.on = IsOn();
    m_modes.*m_description.amount = m_amount->value();
    CModeDlg::accept();
}

bool CAmountDlg::Ask(const AmountDialogDescription& description, DrawingModes& modes, QWidget* parent)
{
    CAmountDlg dialog(description, modes, parent);
    // True only when OK ran accept() and wrote the values.
    return dialog.exec() == QDialog::Accepted;
}
