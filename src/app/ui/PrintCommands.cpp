/*
 * Runs Print, Print Preview and Size when printed on the active drawing, enabling each only while
 * ActiveJob finds a drawing whose frame holds a CDaubrixView. Each command finds the job, reads
 * the printer's page into m_options and asks the print size. Print shows the print dialog before
 * those steps, then either paints one page or, when the printer targets a named PDF file, writes
 * that file. m_options is kept in the object between commands, so the page last read and the unit
 * and centring last chosen feed the next layout.
 */
#include "app/ui/PrintCommands.h"

#include <QAction>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/ImageErrorMessages.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/DrawingWindows.h"
#include "app/ui/FrameContext.h"
#include "app/ui/ProgramPrinter.h"
#include "app/ui/ShellMessageBox.h"
#include "imaging/PrintedPage.h"
#include "model/CDaubrixDoc.h"
#include "imaging/ui/CPrintSizeDlg.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

namespace
{
QSize DrawingSize(const CDaubrixDoc& doc)
{
    return {doc.Records().DrawingWidth(), doc.Records().DrawingHeight()};
}
} // namespace

PrintCommands::PrintCommands(CommandRegistry& registry, DrawingWindows& drawings,
                             FrameContext& context, QPrinter& printer, QWidget& dialogParent)
    : m_drawings(drawings), m_context(context), m_printer(printer), m_dialogParent(dialogParent)
{
    // One enabler serves all three commands; the handlers still check ActiveJob themselves, since
    // it can be empty when they run.
    const auto needsDrawing = [this](QAction& action) { action.setEnabled(ActiveJob().has_value()); };
    registry.Add(Print, [this] { OnPrint(); }, needsDrawing);
    registry.Add(PrintPreview, [this] { OnPreview(); }, needsDrawing);
    registry.Add(SizeWhenPrinted, [this] { OnSizeWhenPrinted(); }, needsDrawing);
}

std::optional<PrintCommands::Job> PrintCommands::ActiveJob() const
{
    DocumentManager::Drawing* drawing = m_drawings.ActiveDrawing();
    // Any missing link gives nullopt: no active drawing, no child frame for it, or a frame whose
    // widget is not a CDaubrixView.
    CChildFrame* child = drawing ? m_drawings.ChildOf(*drawing) : nullptr;
    auto* view = child ? qobject_cast<CDaubrixView*>(child->widget()) : nullptr;
    if (!view)
        return std::nullopt;
    return Job{*drawing, *view};
}

void PrintCommands::OnPrint()
{
    const std::optional<Job> job = ActiveJob();
    // Cancelling the print dialog ends the command before the size dialog or any printing.
    if (!job || !PreparePrinting(*job))
        return;
    // The printer is read only after the dialog is accepted, so the page and resolution chosen
    // there reach the layout.
    BeginPrinting(*job);
    // A PDF file is written as every file of the program is, whole or not at all.
    const bool toFile = ProgramPrinter::IsPdf(m_printer) && !m_printer.outputFileName().isEmpty();
    if (!(toFile ? PrintToPdfFile(*job) : PrintPage(m_printer, *job)))
        ShellMessageBox::Show(&m_dialogParent, ImageErrorMessage(ImageError::PrintFailed));
}

void PrintCommands::OnPreview()
{
    const std::optional<Job> job = ActiveJob();
    if (!job)
        return;
    BeginPrinting(*job);
    QPrintPreviewDialog preview(&m_printer, &m_dialogParent);
    // The preview asks again whenever its page set-up changes: read that printer each time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &job](QPrinter* printer) {
        ReadPrinter(*printer);
        PrintPage(*printer, *job);
    });
    // runModal keeps this function waiting until the preview closes, so the job captured by
    // reference is still alive at every paintRequested call.
    m_context.runModal(preview);
}

void PrintCommands::OnSizeWhenPrinted()
{
    if (const std::optional<Job> job = ActiveJob()) {
        ReadPrinter(m_printer);
        AskSize(*job);
    }
}

bool PrintCommands::PreparePrinting(const Job& job)
{
    ProgramPrinter::SuggestPdfFile(m_printer, job.drawing.path, job.drawing.title);
    QPrintDialog dialog(&m_printer, &m_dialogParent);
    // The drawing is always one page, so the range is fixed at 1 to 1 and selection, page range
    // and current page are turned off.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return m_context.runModal(dialog) == QDialog::Accepted;
}

void PrintCommands::BeginPrinting(const Job& job)
{
    ReadPrinter(m_printer);
    // Cancel keeps the values the drawing had: the job goes on with them.
    AskSize(job);
}

bool PrintCommands::PrintPage(QPrinter& printer, const Job& job)
{
    // What the window shows: the history position, the background, globs still to paint.
    job.view.Refresh();
    // Taken after Refresh, so the image holds what the window now shows.
    const QImage& picture = job.view.Session().Canvas().DrawingImage();
    const CDaubrixDoc& doc = job.view.Session().Doc();
    QPainter painter;
    // If the painter cannot start on the printer, nothing is painted and the job reports failure;
    // the result of end tells whether the output finished.
    if (!painter.begin(&printer))
        return false;
    // The layout comes from the page read last, the drawing's size in pixels, the document's dots
    // per unit, and the unit and centring in m_options.
    PrintedPage::Paint(painter, picture,
                       PrintLayout::PrintedRect(m_options.page, DrawingSize(doc), doc.PrintSize(),
                                                m_options.unit, m_options.centre));
    return painter.end();
}

bool PrintCommands::PrintToPdfFile(const Job& job)
{
    job.view.Refresh();
    const QImage& picture = job.view.Session().Canvas().DrawingImage();
    return PrintedPage::WritePdf(m_printer.outputFileName(), picture, job.view.Session().Doc().PrintSize(), m_options,
                                 m_printer.pageLayout())
        .ok();
}

void PrintCommands::ReadPrinter(const QPrinter& printer)
{
    // Only the page changes here; unit and centring stay as the size dialog last left them.
    m_options.page = PrintedPage::PageOf(printer.pageLayout(), printer.resolution());
}

void PrintCommands::AskSize(const Job& job)
{
    CDaubrixDoc& doc = job.view.Session().Doc();
    int dotsPerUnit = doc.PrintSize();
    // dotsPerUnit goes in with the document's value and comes back with the chosen one; a
    // cancelled dialog returns before anything changes.
    if (!CPrintSizeDlg::Ask(&m_dialogParent, m_context.runModal, DrawingSize(doc), dotsPerUnit, m_options))
        return;
    // An unchanged value does not mark the drawing modified: with a print size of 300, choosing
    // 300 does nothing, while choosing 150 stores it and sets the modified flag.
    if (dotsPerUnit == doc.PrintSize())
        return;
    doc.SetPrintSize(dotsPerUnit);
    m_drawings.SetModified(job.drawing, true);
}
