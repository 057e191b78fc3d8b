/*
 * Builds the About box: a 48-pixel program icon on the left, aligned to the top, and the name over
 * the version on the right. An OK button below closes the dialog by accepting it.
 */
#include "app/ui/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/CommandIcons.h"
#include "app/ProgramVersion.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Daubrix"));
    auto* icon = new QLabel;
    icon->setPixmap(QPixmap::fromImage(CommandIcons::PaintProgramIcon(48)));
    icon->setAlignment(Qt::AlignTop);
    auto* name = new QLabel(QStringLiteral("<b>Daubrix</b>"));
    auto* version = new QLabel(QStringLiteral("version ") + ProgramVersion());
    // The object name lets the version label be found by name with findChild.
    version->setObjectName(QStringLiteral("version"));
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // The stretch factor of 1 gives the spare width to the text column, not the icon.
    row->addLayout(text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
