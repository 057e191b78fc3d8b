/*
 * Tests the mode dialogs by finding their child widgets by object name or label text, changing
 * them, then closing with Ok or reject and checking the DrawingModes the dialog was built on. The
 * Lines and Jitter checks share one table of SliderDialog rows, so a single loop runs both. The
 * expectations pin down four things: a dialog writes back only when accepted, Skipping stores
 * slider value times multiplier, Polar Mirror refuses bad counts through its replaceable
 * showMessage hook and stays open, and Ask reports whether Ok ended its modal run.
 */
#include "view/ui/CJitterDlg.h"
#include "view/ui/CLinesDlg.h"
#include "view/ui/CPolarMirrorDlg.h"
#include "view/ui/CSkippingDlg.h"
#include "view/ui/CSpinEdit.h"

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "edit/DrawingModes.h"

namespace {

// Finds a descendant of type T by its object name; findChild searches recursively and gives null
// when nothing matches.
template <typename T>
T* Named(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

void ClickOk(QDialog& dialog)
{
    // Clicks the real Ok button of the first button box, so the dialog's own accept path runs,
    // including any checking it does, rather than calling accept() directly.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

bool HasLabel(QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// One row per amount dialog. It holds the window and group titles, the two end labels, the slider
// maximum, a factory that builds the dialog on given modes, and accessors for the switch and the
// amount that dialog writes.
struct SliderDialog
{
    const char* title;
    const char* group;
    const char* low;
    const char* high;
    int maximum;
    std::function<std::unique_ptr<QDialog>(DrawingModes&)> make;
    std::function<bool(const DrawingModes&)> on;
    std::function<int(const DrawingModes&)> amount;
};

std::vector<SliderDialog> SliderDialogs()
{
    // Both rows build the same CAmountDlg and differ only by the description passed in, so these
    // rows check that the description alone sets the texts, the maximum and the fields written.
    return {
        {"Lines", "Number of Globs", "Few", "Many", 8,
         [](DrawingModes& m) { return std::make_unique<CAmountDlg>(CLinesDlg::kDescription, m); },
         [](const DrawingModes& m) { return m.lines; }, [](const DrawingModes& m) { return m.lineDensity; }},
        {"Jitter", "Amount of Jitter", "Little", "Much", 8,
         [](DrawingModes& m) { return std::make_unique<CAmountDlg>(CJitterDlg::kDescription, m); },
         [](const DrawingModes& m) { return m.jitter; }, [](const DrawingModes& m) { return m.jitterAmount; }},
    };
}

TEST(ModeDialogs, LinesAndJitterShowTheModesAndWriteBackOnlyOnOk)
{
    for (const SliderDialog& d : SliderDialogs()) {
        // Both modes start off with amount 6, so whichever dialog a row builds shows the same
        // start values.
        DrawingModes modes;
        modes.lines = false;
        modes.lineDensity = 6;
        modes.jitter = false;
        modes.jitterAmount = 6;
        auto dialog = d.make(modes);
        EXPECT_EQ(dialog->windowTitle(), d.title);
        EXPECT_EQ(dialog->findChild<QGroupBox*>()->title(), d.group);
        EXPECT_TRUE(HasLabel(*dialog, d.low) && HasLabel(*dialog, d.high)) << d.title;
        auto* slider = Named<QSlider>(*dialog, "amount");
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), d.maximum);
        EXPECT_EQ(slider->value(), 6);
        EXPECT_TRUE(Named<QRadioButton>(*dialog, "off")->isChecked());

        Named<QRadioButton>(*dialog, "on")->setChecked(true);
        slider->setValue(2);
        // Reject comes after changing the controls: the modes must still read off and 6.
        dialog->reject();
        EXPECT_FALSE(d.on(modes)) << d.title;
        EXPECT_EQ(d.amount(modes), 6) << d.title;
        // Ok on the same dialog keeps the changed controls, so the modes become on and 2.
        ClickOk(*dialog);
        EXPECT_TRUE(d.on(modes)) << d.title;
        EXPECT_EQ(d.amount(modes), 2) << d.title;
    }
}

TEST(ModeDialogs, SkippingSliderCountsInMultiplesOfTheMultiplier)
{
    DrawingModes modes;
    modes.skipValue = 7;
    modes.skipMultiplier = 3;
    CSkippingDlg dialog(modes);
    EXPECT_EQ(dialog.windowTitle(), "Skipping");
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), "Amount of Skip");
    EXPECT_TRUE(HasLabel(dialog, "Skip multiplier:"));
    EXPECT_EQ(Named<QSlider>(dialog, "amount")->value(), 2); // 7 / 3
    EXPECT_EQ(Named<QSpinBox>(dialog, "multiplier")->value(), 3);

    Named<QRadioButton>(dialog, "on")->setChecked(true);
    Named<QSlider>(dialog, "amount")->setValue(10);
    Named<QSpinBox>(dialog, "multiplier")->setValue(10);
    // Reject leaves skipValue at 7 and skipping off despite the changed controls.
    dialog.reject();
    EXPECT_EQ(modes.skipValue, 7);
    EXPECT_FALSE(modes.skipping);
    ClickOk(dialog);
    EXPECT_TRUE(modes.skipping);
    EXPECT_EQ(modes.skipMultiplier, 10);
    // The slider counts multiples: 10 on the slider times multiplier 10 stores 100.
    EXPECT_EQ(modes.skipValue, 100);
}

TEST(ModeDialogs, SkippingSurvivesAZeroMultiplierFromTheSettings)
{
    DrawingModes modes;
    modes.skipValue = 5;
    modes.skipMultiplier = 0;
    CSkippingDlg dialog(modes);
    // A zero multiplier is shown as 1, and the slider then shows 5 / 1 = 5.
    EXPECT_EQ(Named<QSpinBox>(dialog, "multiplier")->value(), 1);
    EXPECT_EQ(Named<QSlider>(dialog, "amount")->value(), 5);
}

TEST(ModeDialogs, PolarMirrorRefusesCountsOutside2To50AndStaysOpen)
{
    // Each entry is refused for a different reason: below 2, above 50, empty, not a number, a
    // fraction, negative, and beyond int range.
    const char* bad[] = {"1", "51", "", "abc", "3.5", "-5", "99999999999"};
    for (const char* entry : bad) {
        DrawingModes modes;
        CPolarMirrorDlg dialog(modes);
        QStringList messages;
        // The hook records the message instead of opening a box, so the loop runs without user
        // input.
        dialog.showMessage = [&](QWidget*, const QString& text) { messages << text; };
        dialog.show();
        // Turning the switch off shows that a refused Ok writes nothing, not even the switch:
        // polar stays on and the count stays 5.
        Named<QRadioButton>(dialog, "off")->setChecked(true);
        Named<CSpinEdit>(dialog, "number")->Edit()->setText(QString::fromLatin1(entry));
        ClickOk(dialog);
        EXPECT_EQ(messages, QStringList{"Please enter an integer between 2 and 50."}) << entry;
        EXPECT_TRUE(dialog.isVisible()) << entry;
        EXPECT_TRUE(modes.symmetry.polar) << entry;
        EXPECT_EQ(modes.symmetry.polarCount, 5) << entry;
    }
}

TEST(ModeDialogs, PolarMirrorStoresAGoodCountAndItsArrowsStayInRange)
{
    DrawingModes modes;
    modes.symmetry.polarCount = 49;
    CPolarMirrorDlg dialog(modes);
    // Any message shown here fails the test, because every entry below is valid.
    dialog.showMessage = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    EXPECT_EQ(dialog.windowTitle(), "Polar Mirror");
    EXPECT_TRUE(HasLabel(dialog, "Number:"));
    auto* number = Named<CSpinEdit>(dialog, "number");
    EXPECT_EQ(number->Edit()->text(), "49");
    auto* up = Named<QToolButton>(*number, "up");
    // Two clicks up from 49 stop at the top of the range, 50.
    up->click();
    up->click();
    EXPECT_EQ(number->Edit()->text(), "50");
    number->Edit()->setText("x");
    // Down on text that is not a number leaves 50 shown.
    Named<QToolButton>(*number, "down")->click();
    EXPECT_EQ(number->Edit()->text(), "50");

    // Spaces around the number are accepted, so 12 is stored along with the switch.
    number->Edit()->setText(" 12 ");
    Named<QRadioButton>(dialog, "off")->setChecked(true);
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(modes.symmetry.polarCount, 12);
    EXPECT_FALSE(modes.symmetry.polar);
}

TEST(ModeDialogs, AskRunsModallyAndReportsOk)
{
    DrawingModes modes;
    modes.lines = false;
    // The zero timer fires once Ask's modal loop is running and clicks Ok on the active modal
    // dialog; Ask then returns true.
    QTimer::singleShot(0, [] { ClickOk(*qobject_cast<QDialog*>(QApplication::activeModalWidget())); });
    EXPECT_TRUE(CLinesDlg::Ask(modes, nullptr));
    // Closing without Ok makes Ask return false.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(CJitterDlg::Ask(modes, nullptr));
}

} // namespace
