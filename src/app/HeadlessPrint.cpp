/*
 * Runs --print-pdf: prints a drawing on one PDF page. Take reads the output, dots per unit, unit
 * and centring; Parse needs exactly one drawing file. The drawing is rendered, the dots per unit
 * raised if needed so it fits the page, and PrintedPage writes the PDF.
 */
#include "app/HeadlessPrint.h"

#include <optional>

#include "app/CommandLineArguments.h"
#include "app/HeadlessDrawing.h"
#include "app/HeadlessOutput.h"
#include "app/ImageErrorMessages.h"
#include "imaging/PrintedPage.h"

namespace
{
// Filled by Take; print starts from PrintOptions' defaults.
struct PrintPdfOptions
{
    QString output;
    QString drawing;
    std::optional<int> dotsPerUnit; // nothing: the drawing's own
    PrintOptions print;
};

int UsageError(const QString& why)
{
    return ::UsageError(why, HeadlessPrintUsage());
}

QString Take(const GivenOption& g, PrintPdfOptions& o)
{
    // --no-center takes no value, so it is handled before the value check.
    if (g.name == QLatin1String("no-center")) {
        o.print.centre = false;
        return {};
    }
    // Every other option here needs a value.
    if (!g.Value())
        return g.spelling + QStringLiteral(" needs a value");
    const QString value = *g.Value();
    if (g.name == QLatin1String("print-pdf")) {
        o.output = value;
    } else if (g.name == QLatin1String("dpu")) {
        // Accepted from 1 up to PrintLayout's maximum.
        const auto dots = IntValue(value, 1, PrintLayout::kMaximumDotsPerUnit);
        if (!dots)
            return QStringLiteral("--dpu needs a number from 1 to 2048");
        o.dotsPerUnit = *dots;
    } else if (g.name == QLatin1String("unit")) {
        // The index follows the list: inch 0, cm 1, mm 2.
        const auto unit = WordValue(value, {QStringLiteral("inch"), QStringLiteral("cm"), QStringLiteral("mm")});
        if (!unit)
            return QStringLiteral("--unit needs inch, cm or mm");
        o.print.unit = PrintLayout::UnitFromIndex(*unit);
    }
    return {};
}

QString Parse(const QStringList& args, PrintPdfOptions& o)
{
    const CommandLineArguments read(args, CommandForm::Print);
    if (QString error = TakeEach(read, [&o](const GivenOption& g) { return Take(g, o); }); !error.isEmpty())
        return error;
    const QStringList& files = read.Files();
    // Needs an output from --print-pdf and exactly one drawing file.
    if (o.output.isEmpty() || files.size() != 1)
        return QStringLiteral("--print-pdf needs an output file and one drawing file");
    o.drawing = files.front();
    return {};
}

// As the Print command does: a drawing too large for the page at the value asked prints at
// the fewest dots per unit that fit it, and the user is told.
int FittingDotsPerUnit(int dots, QSize drawing, PrintUnit unit)
{
    // The page used for the minimum is the PDF layout at the PDF resolution.
    const PrinterPage page = PrintedPage::PageOf(PrintedPage::PdfPageLayout(), PrintedPage::kPdfResolution);
    const int minimum = PrintLayout::MinimumDotsPerUnit(page, drawing, unit);
    // Asked 200 with a minimum of 150 keeps 200; asked 100 prints at 150 and says so on stderr.
    if (dots >= minimum)
        return dots;
    PrintErr(QStringLiteral("daubrix: the drawing does not fit the page at %1 per %3; printed at %2 per %3")
                 .arg(dots)
                 .arg(minimum)
                 .arg(PrintLayout::UnitName(unit)));
    return minimum;
}
} // namespace

QString HeadlessPrintUsage()
{
    return QStringLiteral(
        "       daubrix --print-pdf OUT.pdf FILE.dbr [--dpu N] [--unit inch|cm|mm] [--no-center]\n"
        "                                                print a drawing on one PDF page (1200 dpi,\n"
        "                                                the locale's paper), N drawing pixels a unit");
}

int RunHeadlessPrint(const QStringList& arguments, const QString& programFolder)
{
    PrintPdfOptions o;
    const QString error = Parse(arguments, o);
    if (!error.isEmpty())
        return UsageError(error);
    HeadlessDrawing drawing;
    if (!drawing.OpenWithShapes(programFolder, o.drawing))
        return 1;
    const QImage picture = drawing.Render();
    // With no --dpu the drawing's own print size is used, then checked against the page.
    const int dots = FittingDotsPerUnit(o.dotsPerUnit.value_or(drawing.Doc().PrintSize()), picture.size(), o.print.unit);
    const ImageStatus written = PrintedPage::WritePdf(o.output, picture, dots, o.print);
    if (!written.ok())
        PrintErr(ImageErrorMessage(written).text);
    // Exit code 0 only when the PDF was written.
    return written.ok() ? 0 : 1;
}
