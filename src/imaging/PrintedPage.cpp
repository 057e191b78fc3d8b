/*
 * Lays a drawing onto a page and writes it out as a one-page PDF. PdfPageLayout picks Letter for
 * US-measurement locales and A4 otherwise, with no margins. PageOf turns a layout into a printer
 * page in pixels, and Paint draws the drawing into a target rectangle. WritePdf uses these to
 * build the whole PDF in memory and then writes the file in one step.
 */
#include "imaging/PrintedPage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

#include "files/FileReplacement.h"

QPageLayout PrintedPage::PdfPageLayout(const QLocale& locale)
{
    const bool inches = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

PrinterPage PrintedPage::PageOf(const QPageLayout& layout, int resolution)
{
    // With zero margins the paint rectangle is the whole sheet at this resolution.
    const QRect printable = layout.paintRectPixels(resolution);
    return {printable.width(), printable.height(), resolution, resolution};
}

void PrintedPage::Paint(QPainter& painter, const QImage& drawing, const QRect& target)
{
    if (drawing.isNull() || target.isEmpty())
        return;
    // save and restore hand the caller's painter back with its own render hints.
    painter.save();
    // Off so that enlarged pixels stay hard-edged blocks instead of being blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF keeps the drawing's pixels exactly, not as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, drawing, drawing.rect());
    painter.restore();
}

ImageStatus PrintedPage::WritePdf(const QString& path, const QImage& drawing, int dotsPerUnit,
                                  const PrintOptions& options, const QPageLayout& layout)
{
    // Built in memory so that an existing file is replaced only once the whole PDF has been made.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Daubrix"));
        pdf.setResolution(kPdfResolution);
        pdf.setPageLayout(layout);
        const PrinterPage page = PageOf(layout, kPdfResolution);
        QPainter painter;
        // A failure here returns before anything reaches the disk.
        if (!painter.begin(&pdf))
            return ImageStatus::Failure(ImageError::CannotWrite);
        Paint(painter, drawing,
              PrintLayout::PrintedRect(page, drawing.size(), dotsPerUnit, options.unit, options.centre));
        if (!painter.end())
            return ImageStatus::Failure(ImageError::CannotWrite);
    }
    buffer.close();
    if (!FileReplacement::Write(path, bytes))
        return ImageStatus::Failure(ImageError::CannotWrite);
    return ImageStatus::Success();
}
