/*
 * Tests the --print-pdf command line from start to finish. Each test saves a green drawing into a
 * temporary folder and runs the headless command on it. It then renders the PDF back to pixels at
 * 50 per inch and compares the bounds of the ink with the rectangle PrintLayout works out for the
 * same page. Expected rectangles are in the page's own resolution and are scaled to 50 per inch
 * with AtDpi before they are compared. Tests that read the PDF back skip when pdftoppm is missing,
 * while the usage test checks only exit codes.
 */
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../PdfPage.h"
#include "HeadlessRun.h"
#include "app/HeadlessCommands.h"
#include "app/HeadlessDrawing.h"
#include "imaging/PrintedPage.h"

namespace
{
QString Folder() { return ProgramFolderForTests(); }

// The status is an optional, so comparing it with 0 fails both when the command returned another
// code and when it returned none.
std::optional<int> Headless(const QStringList& args) { return RunHeadlessQuietly(args); }

// A 300 × 150 drawing on green paper, printed at 50 per inch unless told otherwise.
QString GreenDrawing(const QTemporaryDir& dir, QSize size = {300, 150}, int printSize = 50)
{
    HeadlessDrawing d;
    QString message;
    EXPECT_TRUE(d.LoadShapes(Folder(), message));
    EXPECT_TRUE(d.Doc().NewDrawing(size.width(), size.height()));
    // The paper colour fills the whole drawing, so the printed area shows as green ink whose
    // bounds the tests can measure.
    d.Doc().SetBackgroundColor(MakeRgb(0, 160, 0));
    d.Doc().SetPrintSize(printSize);
    const QString path = dir.filePath(QStringLiteral("green.dbr"));
    // A failed save is only recorded, and the path is returned anyway, so the later steps of the
    // test still run and fail against it.
    EXPECT_TRUE(d.Save(path, message)) << message.toStdString();
    return path;
}
} // namespace

// --print-pdf prints through the page code of the Print command: the drawing's own value, or
// the one given in the unit given, centred unless told not to.
TEST(HeadlessPrint, PrintsThePageAtTheSizeAndPlaceAsked)
{
    if (!HavePdfRenderer())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString drawing = GreenDrawing(dir);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    // The page the Print command would lay out for a PDF, in dots of the PDF resolution, so
    // PrintedRect gives rectangles in the same units.
    const PrinterPage page = PrintedPage::PageOf(PrintedPage::PdfPageLayout(), PrintedPage::kPdfResolution);
    struct Case
    {
        QStringList options;
        QRect printed;
    };
    const Case cases[] = {
        {{}, PrintLayout::PrintedRect(page, {300, 150}, 50, PrintUnit::Inch, true)},
        {{QStringLiteral("--dpu"), QStringLiteral("20"), QStringLiteral("--unit"), QStringLiteral("cm"),
          QStringLiteral("--no-center")},
         QRect(0, 0, 7086, 3543)}, // 15 × 7.5 cm at 1200 per inch
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Headless(QStringList{QStringLiteral("--print-pdf"), pdf, drawing} + c.options), 0);
        const QImage rendered = RenderPdfPage(pdf, 50);
        ASSERT_FALSE(rendered.isNull());
        // Scales the expected rectangle from the PDF resolution down to the 50 per inch of the
        // rendering.
        const QRect expected = AtDpi(c.printed, PrintedPage::kPdfResolution, 50);
        const QRect ink = InkBounds(rendered);
        // One pixel of slack covers the rounding of the rectangle to 50 per inch.
        EXPECT_NEAR(ink.left(), expected.left(), 1) << c.options.join(' ').toStdString();
        EXPECT_NEAR(ink.top(), expected.top(), 1);
        EXPECT_NEAR(ink.right(), expected.right(), 1);
        EXPECT_NEAR(ink.bottom(), expected.bottom(), 1);
        // The centre must be the paper colour, so the ink measured is the drawing itself.
        EXPECT_EQ(rendered.pixel(ink.center()), qRgb(0, 160, 0));
    }
}

// A drawing larger than the page at its print size is not cut off: as the Print command
// does, it prints at the fewest dots per unit that fit the page, and stderr says so.
TEST(HeadlessPrint, ADrawingLargerThanThePageIsShrunkToFitAndTheUserIsTold)
{
    if (!HavePdfRenderer())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QSize size(2048, 1536);
    const QString drawing = GreenDrawing(dir, size, 100);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const PrinterPage page = PrintedPage::PageOf(PrintedPage::PdfPageLayout(), PrintedPage::kPdfResolution);
    const int fitting = PrintLayout::MinimumDotsPerUnit(page, size, PrintUnit::Inch);
    // Fails the test unless the drawing's own 100 per inch is too small to fit the page, so that
    // shrinking really happens.
    ASSERT_GT(fitting, 100);
    testing::internal::CaptureStderr();
    const std::optional<int> rc =
        RunHeadlessCommand({QStringLiteral("--print-pdf"), pdf, drawing}, ProgramFolderForTests());
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0);
    EXPECT_NE(said.find("printed at " + std::to_string(fitting) + " per inch"), std::string::npos) << said;
    const QImage rendered = RenderPdfPage(pdf, 50);
    ASSERT_FALSE(rendered.isNull());
    // Clipped to the page, because a rendering holds nothing beyond the page's edges.
    const QRect printed = PrintLayout::PrintedRect(page, size, fitting, PrintUnit::Inch, true)
                              .intersected(QRect(0, 0, page.width, page.height));
    const QRect expected = AtDpi(printed, PrintedPage::kPdfResolution, 50);
    const QRect ink = InkBounds(rendered);
    EXPECT_NEAR(ink.top(), expected.top(), 1);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), 1);
    EXPECT_NEAR(ink.width(), expected.width(), 1);

    // A drawing that fits prints at its own value without a word.
    testing::internal::CaptureStderr();
    // Writes the default 300 × 150 drawing at 50 per inch over green.dbr, which fits the page.
    ASSERT_EQ(RunHeadlessCommand({QStringLiteral("--print-pdf"), pdf, GreenDrawing(dir)}, ProgramFolderForTests()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(HeadlessPrint, FailuresAndUsage)
{
    QTemporaryDir dir;
    const QString drawing = GreenDrawing(dir);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const auto print = [&](const QStringList& more) { return Headless(QStringList{QStringLiteral("--print-pdf")} + more); };
    // Both 0 and 2049 dots per unit are refused as usage errors with status 2, as are an unknown
    // unit, a missing drawing and an extra argument.
    EXPECT_EQ(print({pdf, drawing, QStringLiteral("--dpu"), QStringLiteral("0")}), 2);
    EXPECT_EQ(print({pdf, drawing, QStringLiteral("--dpu"), QStringLiteral("2049")}), 2);
    EXPECT_EQ(print({pdf, drawing, QStringLiteral("--unit"), QStringLiteral("feet")}), 2);
    EXPECT_EQ(print({pdf}), 2);
    EXPECT_EQ(print({pdf, drawing, drawing}), 2);
    // A drawing that cannot be read, or a PDF in a folder that does not exist, fails with status 1
    // instead.
    EXPECT_EQ(print({pdf, dir.filePath(QStringLiteral("missing.dbr"))}), 1);
    EXPECT_EQ(print({dir.filePath(QStringLiteral("no/folder/page.pdf")), drawing}), 1);
    // No call above succeeded, so no PDF may have been written at all.
    EXPECT_FALSE(QFile::exists(pdf));
}
