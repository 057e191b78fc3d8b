/*
 * Runs --import: turns a picture into globs and saves them in a drawing file. Parse takes the
 * picture and output names and the import settings; then the shapes are loaded and one is chosen.
 * If the output exists it is opened and the globs go on as one more section, otherwise a new
 * drawing is made sized from --size or the picture. AddPicture brackets ImportPicture between a
 * session's begin and end of adding globs, and the drawing is then saved over the output path.
 */
#include "app/HeadlessImport.h"

#include <algorithm>
#include <optional>

#include <QFileInfo>
#include <QSize>

#include "app/CommandLineArguments.h"
#include "app/HeadlessDrawing.h"
#include "app/HeadlessOutput.h"
#include "app/ImageErrorMessages.h"
#include "color/ColorsLayout.h"
#include "edit/ImportPlacement.h"
#include "imaging/PictureFile.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"

namespace
{
// Filled by Take, with TakeSetting handling the import settings.
struct ImportOptions
{
    QString picture;
    QString output;
    // Set only by --size; otherwise the new drawing's size comes from the picture.
    std::optional<QSize> size;
    QString shape; // a shape file name, the ".bmp" optional; empty: the first shape
    // Defaults stand for every option not given.
    ImportSettings settings;
    std::optional<quint32> seed;
};

int UsageError(const QString& why)
{
    return ::UsageError(why, HeadlessImportUsage());
}

QString TakeSetting(const GivenOption& g, ImportSettings& s)
{
    const std::optional<QString> value = g.Value();
    if (g.name == QLatin1String("colors")) {
        // WordValue gives the word's index in the list: "preserve" is 0, "new" is 1.
        const auto w = WordValue(value, {QStringLiteral("preserve"), QStringLiteral("new")});
        if (!w)
            return QStringLiteral("--colors needs preserve or new");
        s.colors = *w == 0 ? ImportColors::Preserve : ImportColors::UseNew;
    } else if (g.name == QLatin1String("color-slider") || g.name == QLatin1String("globs")) {
        const auto v = IntValue(value, 1, 10);
        if (!v)
            return g.spelling + QStringLiteral(" needs a number from 1 to 10");
        (g.name == QLatin1String("globs") ? s.globSlider : s.colorSlider) = *v;
    } else if (g.name == QLatin1String("order")) {
        const auto w = WordValue(value, {QStringLiteral("image"), QStringLiteral("grid")});
        if (!w)
            return QStringLiteral("--order needs image or grid");
        s.order = *w == 0 ? ImportOrder::FromImage : ImportOrder::Ordered;
    } else if (g.name == QLatin1String("background")) {
        const auto w = WordValue(value, {QStringLiteral("keep"), QStringLiteral("remove")});
        if (!w)
            return QStringLiteral("--background needs keep or remove");
        s.background = *w == 0 ? ImportBackground::Keep : ImportBackground::Remove;
    } else if (g.name == QLatin1String("fit")) {
        // The index follows this list's order, so "fit" is 0, "stretch" 1 and "normal" 2, and that
        // index becomes the BackgroundSizing value.
        const auto w = WordValue(value, {QStringLiteral("fit"), QStringLiteral("stretch"), QStringLiteral("normal")});
        if (!w)
            return QStringLiteral("--fit needs normal, fit or stretch");
        s.size = BackgroundSizing(*w);
    }
    return {};
}

QString Take(const GivenOption& g, ImportOptions& o)
{
    if (g.name == QLatin1String("size")) {
        const auto w = IntValue(g.Value(), CDaubrixDoc::kMinSize, CDaubrixDoc::kMaxSize);
        // The height is read only when exactly two values follow --size; a single value fails as a
        // missing height.
        const auto h = g.values.size() == 2 ? IntValue(g.values[1], CDaubrixDoc::kMinSize, CDaubrixDoc::kMaxSize)
                                            : std::nullopt;
        if (!w || !h)
            return QStringLiteral("--size needs a width and a height from 100 to 2048");
        // Used instead of the picture's size when a new drawing is made.
        o.size = QSize(*w, *h);
    } else if (g.name == QLatin1String("shape")) {
        if (!g.Value())
            return QStringLiteral("--shape needs a shape file name");
        o.shape = *g.Value();
    } else if (g.name == QLatin1String("seed")) {
        return TakeSeed(g, o.seed);
    } else {
        // Every other name goes to TakeSetting, which returns no error for names it does not know.
        return TakeSetting(g, o.settings);
    }
    return {};
}

QString Parse(const QStringList& args, ImportOptions& o)
{
    const CommandLineArguments read(args, CommandForm::Import);
    if (QString error = TakeEach(read, [&o](const GivenOption& g) { return Take(g, o); }); !error.isEmpty())
        return error;
    const QStringList& files = read.Files();
    // Picture first, then the drawing to write; any other count is refused.
    if (files.size() != 2)
        return QStringLiteral("--import needs a picture and a drawing file");
    o.picture = files[0];
    o.output = files[1];
    return {};
}

// Makes the asked shape current; false when no loaded shape has that name.
bool ChooseShape(ShapeTable& shapes, const QString& wanted)
{
    if (wanted.isEmpty()) {
        // No name picks the first shape.
        shapes.SetCurrentIndex(0);
        return true;
    }
    // "star" becomes "star.bmp"; "star.BMP" is kept as it is.
    const QString name = wanted.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)
                             ? wanted
                             : wanted + QStringLiteral(".bmp");
    for (int i = 0; i < shapes.Count(); ++i) {
        // Names compare ignoring case; the first match in table order wins.
        if (shapes.Shape(i).Name().compare(name, Qt::CaseInsensitive) == 0) {
            shapes.SetCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QSize NewDrawingSize(const ImportOptions& o, QSize picture)
{
    if (o.size)
        return *o.size;
    // Each side is clamped on its own, so a very thin picture still gives a drawing within the
    // allowed sizes.
    const auto clamp = [](int v) { return std::clamp(v, CDaubrixDoc::kMinSize, CDaubrixDoc::kMaxSize); };
    return QSize(clamp(picture.width()), clamp(picture.height()));
}

// The picture's globs as one more section at the end of the drawing, as the Import command
// adds them (no drift and no jitter on the command line).
void AddPicture(HeadlessDrawing& d, const QImage& picture, const ImportSettings& settings)
{
    // Local, default modes and drift state stand in for the window's, so its modes and drift
    // settings do not reach the import.
    DrawingModes modes;
    AutoChangeState drift;
    DrawingSession session(d.Doc(), DrawingTools{d.Shapes(), modes, drift, d.Random()});
    // The session is updated before it starts adding globs.
    session.InitialUpdate();
    session.BeginAddingGlobs();
    CShape& shape = d.Shapes().Current();
    ImportTools tools{d.Doc().Records(), shape, drift, session.Strokes().DriftTicks(), d.Random(), 0, {}};
    ImportPicture(picture, settings, tools, ImportProgress{});
    // Closes the adding begun above, after every glob of the picture is in the records.
    session.EndAddingGlobs();
}
} // namespace

QString HeadlessImportUsage()
{
    return QStringLiteral(
        "       daubrix --import PICTURE OUT.dbr [--size W H] [--colors preserve|new]\n"
        "               [--color-slider 1..10] [--order image|grid] [--background keep|remove]\n"
        "               [--globs 1..10] [--fit normal|fit|stretch] [--shape FILE]\n"
        "                                                turn a picture (BMP, JPEG, PNG, GIF, TIFF,\n"
        "                                                WebP ...) into globs: a new drawing, or\n"
        "                                                one more section of OUT");
}

int RunHeadlessImport(const QStringList& arguments, const QString& programFolder)
{
    ImportOptions o;
    const QString error = Parse(arguments, o);
    if (!error.isEmpty())
        return UsageError(error);
    HeadlessDrawing drawing(o.seed);
    QString message;
    if (!drawing.LoadShapes(programFolder, message)) {
        PrintErr(message);
        return 1;
    }
    // The shape is settled before any file is read, so a wrong name fails early.
    if (!ChooseShape(drawing.Shapes(), o.shape)) {
        PrintErr(QStringLiteral("No shape named ") + o.shape + QStringLiteral("; see --list-shapes."));
        return 1;
    }
    // An existing drawing is opened first: its paper shows through the picture's clear parts.
    const bool adding = QFileInfo::exists(o.output);
    if (adding && !drawing.Open(o.output, message)) {
        PrintErr(message);
        return 1;
    }
    QImage picture;
    // The reader gets the drawing's background colour; when adding, that is the opened drawing's
    // own.
    const ImageStatus read = ReadPictureFile(o.picture, picture, ColorsLayout::ToQRgb(drawing.Doc().BackgroundColor()));
    if (!read.ok()) {
        // The reader's own message, if any, then the general read failure.
        for (const UserMessage& m : PictureReadFailureMessages(read))
            PrintErr(m.text);
        return 1;
    }
    if (!adding) {
        // Made only after the picture is read, so its size can set the drawing's.
        const QSize size = NewDrawingSize(o, picture.size());
        drawing.Doc().NewDrawing(size.width(), size.height());
    }
    AddPicture(drawing, picture, o.settings);
    // The result replaces the output file.
    if (!drawing.Save(o.output, message)) {
        PrintErr(message);
        return 1;
    }
    return 0;
}
