/*
 * Drives the Print, Print Preview and Size when printed commands of a drawing window through the
 * whole application, with every modal dialog routed through one hook that the test controls. SetUp
 * starts the app so that each dialog's class name is logged in `shown` and the dialog is answered
 * by the front of the `answers` queue, or rejected once the queue is empty; it then opens a 200 ×
 * 100 drawing. Run refreshes the command states, requires the action to be enabled, triggers it
 * and drains events. Each test then reads `shown`, `messages`, the document or the written file.
 * Answers are used in the order the dialogs open, so the queue must list them in the command's own
 * dialog order.
 */
#include <deque>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QComboBox>
#include <QFile>

#include "../../PdfPage.h"
#include "FailingFileCalls.h"
#include "AppFixture.h"
#include "app/CommandTable.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDaubrixApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CommandActions.h"
#include "app/ui/DrawingWindows.h"
#include "imaging/PrintedPage.h"
#include "imaging/ui/CPrintSizeDlg.h"
#include "model/CDaubrixDoc.h"
#include "view/ui/CDaubrixView.h"

namespace
{
using Answer = std::function<int(QDialog&)>;

// Print, Print Preview and Size when printed on a drawing window, their dialogs answered in
// order by the test.
class PrintCommandsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        CDaubrixApp::StartupHooks hooks;
        hooks.programFolder = programFolder;
        hooks.runModal = [this](QDialog& dialog) {
            // The name is logged before any answer is chosen, so a dialog that falls through to
            // the default rejection still shows up in `shown`.
            shown.push_back(dialog.metaObject()->className());
            if (answers.empty())
                return int(QDialog::Rejected);
            // The answer is taken off the queue before it runs, so a dialog opened from inside an
            // answer gets the next entry rather than this one again.
            const Answer answer = std::move(answers.front());
            answers.pop_front();
            return answer(dialog);
        };
        app = std::make_unique<CDaubrixApp>(std::move(hooks));
        ASSERT_TRUE(app->Start());
        drawing = app->Frame()->Drawings().AddDrawing(QSize(200, 100));
        QApplication::processEvents();
        ASSERT_NE(drawing, nullptr);
    }
    void TearDown() override
    {
        app.reset();
        ShellFixture::TearDown();
    }

    CDaubrixDoc& Doc() { return drawing->document->Doc(); }

    void Run(CommandId id)
    {
        // States are refreshed first, so isEnabled reflects the drawing windows open now and not
        // those of an earlier command.
        app->Frame()->Commands().UpdateAll();
        QAction* action = app->Frame()->Commands().Action(id);
        // The command id is printed as a number on failure, to tell which command of a loop was
        // disabled.
        ASSERT_TRUE(action && action->isEnabled()) << static_cast<int>(id);
        action->trigger();
        QApplication::processEvents();
    }

    // The size dialog's answer: a value typed, then OK or Cancel.
    static Answer SizeDialog(int dotsPerUnit, int result, int unit = 0)
    {
        return [=](QDialog& dialog) {
            // A reference dynamic_cast throws if some other dialog comes up in this slot, so a
            // wrong dialog order fails the test instead of writing to the wrong widgets.
            auto& size = dynamic_cast<CPrintSizeDlg&>(dialog);
            size.UnitList()->setCurrentIndex(unit);
            size.DotsPerUnitBox()->setValue(dotsPerUnit);
            return result;
        };
    }

    std::unique_ptr<CDaubrixApp> app;
    DocumentManager::Drawing* drawing = nullptr;
    std::deque<Answer> answers;
    std::vector<QByteArray> shown;
};
} // namespace

// OK writes the value into the drawing, which is then modified, and the run keeps the unit;
// Cancel changes nothing.
TEST_F(PrintCommandsTest, SizeWhenPrintedWritesTheValueOnOkOnly)
{
    // Cancel with 150 typed: the drawing keeps its starting value of 100 and stays unmodified.
    answers = {SizeDialog(150, QDialog::Rejected)};
    Run(CommandId::SizeWhenPrinted);
    EXPECT_EQ(shown, std::vector<QByteArray>{"CPrintSizeDlg"});
    EXPECT_EQ(Doc().PrintSize(), 100);
    EXPECT_FALSE(drawing->modified);

    // Unit index 1 is the one shown as "cm" in the third run below.
    answers = {SizeDialog(150, QDialog::Accepted, 1)};
    Run(CommandId::SizeWhenPrinted);
    EXPECT_EQ(Doc().PrintSize(), 150);
    EXPECT_TRUE(drawing->modified);

    // The third run only inspects the dialog: it opens showing the unit chosen in the previous run
    // and the value now stored in the drawing.
    answers = {[](QDialog& dialog) {
        auto& size = dynamic_cast<CPrintSizeDlg&>(dialog);
        EXPECT_EQ(size.UnitList()->currentText(), QStringLiteral("cm")); // kept for the run
        EXPECT_EQ(size.DotsPerUnitBox()->value(), 150);
        return int(QDialog::Rejected);
    }};
    Run(CommandId::SizeWhenPrinted);
}

// With no printer installed Print writes a PDF: the print dialog first, then the size dialog,
// whose Cancel still prints, with the drawing's own value.
TEST_F(PrintCommandsTest, PrintWithoutAPrinterWritesThePdfPage)
{
    if (!HavePdfRenderer())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString pdf = workDir.filePath(QStringLiteral("printed.pdf"));
    // With no printer, the print dialog's printer must already be set to PDF output at the PDF
    // resolution, with a file named after the drawing's title. It is then sent into workDir.
    answers = {[&](QDialog& dialog) {
                   QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
                   EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
                   EXPECT_EQ(printer->resolution(), PrintedPage::kPdfResolution);
                   EXPECT_TRUE(printer->outputFileName().endsWith(QStringLiteral("/Daubrix1.pdf")));
                   printer->setOutputFileName(pdf);
                   return int(QDialog::Accepted);
               },
               SizeDialog(50, QDialog::Rejected)};
    Run(CommandId::Print);
    EXPECT_EQ(shown, (std::vector<QByteArray>{"QPrintDialog", "CPrintSizeDlg"}));
    EXPECT_TRUE(messages.empty());
    // The page is rendered at 50 dpi. A 200 × 100 drawing at 100 dots per inch is 2 × 1 inches,
    // which is 100 × 50 pixels at 50 dpi; these are the ink sizes checked below.
    const QImage page = RenderPdfPage(pdf, 50);
    ASSERT_FALSE(page.isNull());
    // The black 200 × 100 drawing at 100 per inch, centred on the locale's paper.
    const PrinterPage printable =
        PrintedPage::PageOf(PrintedPage::PdfPageLayout(), PrintedPage::kPdfResolution);
    const QRect printed = PrintLayout::PrintedRect(printable, {200, 100}, 100, PrintUnit::Inch, true);
    const QRect ink = InkBounds(page);
    // The printed rectangle is computed at the PDF resolution and rescaled to the 50 dpi
    // rendering, so only the position needs the page layout.
    const QRect expected = AtDpi(printed, PrintedPage::kPdfResolution, 50);
    // A tolerance of one pixel allows for rounding in both the rescaling and the renderer.
    EXPECT_NEAR(ink.left(), expected.left(), 1);
    EXPECT_NEAR(ink.top(), expected.top(), 1);
    EXPECT_NEAR(ink.width(), 100, 1);
    EXPECT_NEAR(ink.height(), 50, 1);
    EXPECT_EQ(page.pixel(ink.center()), qRgb(0, 0, 0));
}

TEST_F(PrintCommandsTest, CancelInThePrintDialogPrintsNothing)
{
    // Rejecting the print dialog ends the command: the size dialog never opens.
    answers = {[](QDialog&) { return int(QDialog::Rejected); }};
    Run(CommandId::Print);
    EXPECT_EQ(shown, std::vector<QByteArray>{"QPrintDialog"});
}

// A PDF that cannot be written is said so, not taken for a printed page.
TEST_F(PrintCommandsTest, PrintThatCannotBeWrittenSaysSo)
{
    // The output file is in a folder that does not exist, so the PDF cannot be created.
    answers = {[&](QDialog& dialog) {
                   dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(
                       workDir.filePath(QStringLiteral("no/such/folder/page.pdf")));
                   return int(QDialog::Accepted);
               },
               SizeDialog(100, QDialog::Accepted)};
    Run(CommandId::Print);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The drawing could not be printed."));
}

// Printing over an existing PDF on a failing disk keeps the old PDF whole and says so.
TEST_F(PrintCommandsTest, PrintOntoAFailingDiskKeepsTheOldPdf)
{
    const QString pdf = workDir.filePath(QStringLiteral("page.pdf"));
    const auto printTo = [&] {
        answers = {[&](QDialog& dialog) {
                       dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
                       return int(QDialog::Accepted);
                   },
                   SizeDialog(100, QDialog::Accepted)};
        Run(CommandId::Print);
    };
    // A first print on a healthy disk gives the reference PDF that every failing print must leave
    // untouched.
    printTo();
    ASSERT_TRUE(messages.empty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    for (const DiskFault fault : {DiskFault::FullHalfWay, DiskFault::SyncFails, DiskFault::CloseFails}) {
        SCOPED_TRACE(DiskFaultName(fault));
        messages.clear();
        {
            // The fault lasts only for this block, so the file is read back on a working disk.
            const FailingDisk disk(fault, old.size());
            printTo();
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("The drawing could not be printed."));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
    }
}

// The preview starts the job as printing does, with the size dialog, then shows one page.
TEST_F(PrintCommandsTest, PreviewAsksTheSizeThenShowsOnePage)
{
    int pages = 0;
    // For Preview, the size dialog comes first and the preview dialog second. updatePreview lays
    // the pages out before pageCount is read.
    answers = {SizeDialog(200, QDialog::Accepted), [&](QDialog& dialog) {
                   auto* preview = dialog.findChild<QPrintPreviewWidget*>();
                   EXPECT_NE(preview, nullptr);
                   if (preview) {
                       preview->updatePreview();
                       pages = preview->pageCount();
                   }
                   return int(QDialog::Rejected);
               }};
    Run(CommandId::PrintPreview);
    EXPECT_EQ(shown, (std::vector<QByteArray>{"CPrintSizeDlg", "QPrintPreviewDialog"}));
    EXPECT_EQ(pages, 1);
    // Accepting the size dialog before the preview stores the value just as Size when printed
    // does.
    EXPECT_EQ(Doc().PrintSize(), 200);
}

TEST_F(PrintCommandsTest, PrintCommandsNeedADrawingWindow)
{
    // Closing the only drawing window leaves none open. Print Setup stays enabled, since it does
    // not act on a drawing.
    app->Frame()->Drawings().ActiveChild()->close();
    QApplication::processEvents();
    app->Frame()->Commands().UpdateAll();
    for (CommandId id : {CommandId::Print, CommandId::PrintPreview, CommandId::SizeWhenPrinted})
        EXPECT_FALSE(app->Frame()->Commands().Action(id)->isEnabled()) << static_cast<int>(id);
    EXPECT_TRUE(app->Frame()->Commands().Action(CommandId::PrintSetup)->isEnabled());
}
