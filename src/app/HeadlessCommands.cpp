/*
 * Runs the program's command-line forms that need no window, or tells the caller to start the
 * window. The words --import, --print-pdf and --movie send the whole argument list to their own
 * runners before anything else is parsed. Otherwise Take fills an Options from each given option
 * and Parse checks the file count for the chosen mode. No mode returns an empty optional; --help
 * and --version print text. Every other mode loads the shapes into a HeadlessDrawing, then either
 * lists them or opens the drawing and prints JSON or writes an image, returning 0 or 1.
 */
#include "app/HeadlessCommands.h"

#include <cstdio>
#include <memory>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/CommandLineArguments.h"
#include "app/HeadlessDrawing.h"
#include "app/HeadlessOutput.h"
#include "app/HeadlessImport.h"
#include "app/HeadlessMovie.h"
#include "app/HeadlessPrint.h"
#include "app/ImageErrorMessages.h"
#include "app/ProgramVersion.h"
#include "imaging/ImageFileWriter.h"

namespace {

// Filled one option at a time by Take, then checked by Parse against the files given.
struct Options
{
    // Kept with its "--" prefix; empty means no mode, so RunHeadlessCommand hands back to the
    // window.
    QString mode;       // "--export", "--info", "--list-shapes", "--help", "--version" or empty
    QString output;
    QString drawing;
    // Passed to WriteImageFile; Take accepts only 1 to 100.
    int quality = 100;
    bool records = false;
    // Left empty unless --seed is given, in which case HeadlessDrawing seeds its random generator.
    std::optional<quint32> seed;
};

void PrintOut(const QByteArray& text)
{
    // Writes the exact byte count and flushes at once, so the text is out before the command
    // returns its exit code.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

int UsageError(const QString& why)
{
    // The qualified call reaches the global UsageError; this one only adds the main usage text.
    return ::UsageError(why, HeadlessUsage());
}

bool IsMode(const QString& name)
{
    // Names arrive without their dashes, as CommandLineArguments gives them.
    return name == QLatin1String("export") || name == QLatin1String("info") || name == QLatin1String("list-shapes")
        || name == QLatin1String("help") || name == QLatin1String("version");
}

// Takes one option into o; returns an error text, empty when the option is sound.
QString Take(const GivenOption& g, Options& o)
{
    // For example "info" becomes "--info", the form kept in o.mode and used in messages.
    const QString mode = QStringLiteral("--") + g.name;
    if (IsMode(g.name)) {
        // The same mode twice is accepted; a second, different mode is an error.
        if (!o.mode.isEmpty() && o.mode != mode)
            return QStringLiteral("choose one of --export, --info, --list-shapes");
        o.mode = mode;
        if (g.name == QLatin1String("export")) {
            // --export carries its output path as its value; without one the option is refused.
            if (!g.Value())
                return QStringLiteral("--export needs an output file");
            o.output = *g.Value();
        }
    } else if (g.name == QLatin1String("records")) {
        o.records = true;
    } else if (g.name == QLatin1String("quality")) {
        // Empty when the value is missing or out of range: "0" and "101" both fail.
        const auto value = IntValue(g.Value(), 1, 100);
        if (!value)
            return QStringLiteral("--quality needs a number from 1 to 100");
        o.quality = *value;
    } else if (g.name == QLatin1String("seed")) {
        // TakeSeed fills o.seed and gives the error text, returned as it stands.
        return TakeSeed(g, o.seed);
    } else if (g.name == QLatin1String("platform")) {
        // This option and --autosave-seconds are checked here but their values are not kept.
        if (!g.Value()) // the window system, for the program's window only
            return g.spelling + QStringLiteral(" needs a window system name");
    } else if (g.name == QLatin1String("autosave-seconds")) {
        if (!IntValue(g.Value(), 0, 86400)) // for the program's window only
            return QStringLiteral("--autosave-seconds needs a number from 0 to 86400");
    }
    // Any other name ends here with no error.
    return {};
}

// Fills options; returns an error text, empty when the arguments are sound.
QString Parse(const QStringList& args, Options& o)
{
    // Read with the main command form, whose option set differs from the import, print and movie
    // forms.
    const CommandLineArguments read(args, CommandForm::Main);
    // Any error text TakeEach gives stops parsing before the files are checked.
    if (QString error = TakeEach(read, [&o](const GivenOption& g) { return Take(g, o); }); !error.isEmpty())
        return error;
    const QStringList& files = read.Files();
    // Both modes work on exactly one drawing; two files give, for example, "--info needs one
    // drawing file".
    if (o.mode == QLatin1String("--export") || o.mode == QLatin1String("--info")) {
        if (files.size() != 1)
            return o.mode + QStringLiteral(" needs one drawing file");
        o.drawing = files.front();
    } else if (o.mode == QLatin1String("--list-shapes") && !files.isEmpty()) {
        return QStringLiteral("--list-shapes takes no file");
    }
    return {};
}

QJsonArray Pair(int a, int b) { return QJsonArray{a, b}; }

// Builds the --info JSON from the loaded document, and from the canvas for the background
// picture's size.
QByteArray InfoJson(const HeadlessDrawing& d, bool records)
{
    const CDaubrixDoc& doc = d.Doc();
    QJsonObject o;
    o[QStringLiteral("width")] = doc.Records().DrawingWidth();
    o[QStringLiteral("height")] = doc.Records().DrawingHeight();
    o[QStringLiteral("printSize")] = doc.PrintSize();
    const RgbColor bg = doc.BackgroundColor();
    // Lowercase "#rrggbb": red 255, green 128, blue 0 give "#ff8000".
    o[QStringLiteral("backgroundColor")] = QString::asprintf("#%02x%02x%02x", RgbRed(bg), RgbGreen(bg), RgbBlue(bg));
    const Sections& sec = doc.Records().CurrentSections();
    o[QStringLiteral("sectionBase")] = sec.base;
    QJsonArray boundaries;
    // Only the first sec.count boundaries are written.
    for (int i = 0; i < sec.count; ++i)
        boundaries.append(sec.boundaries[size_t(i)]);
    o[QStringLiteral("sections")] = boundaries;
    o[QStringLiteral("globCount")] = doc.Records().GlobCount();
    o[QStringLiteral("colorChangeCount")] = doc.Records().ColorChangeCount();
    o[QStringLiteral("hasBackgroundImage")] = doc.HasBackgroundImage();
    const QImage& background = d.Canvas().Background();
    // A two-number [width, height] array when the document has a background picture and the canvas
    // holds it, JSON null otherwise.
    o[QStringLiteral("backgroundImageSize")] = doc.HasBackgroundImage() && !background.isNull()
        ? QJsonValue(Pair(background.width(), background.height())) : QJsonValue(QJsonValue::Null);
    // --records adds every glob and colour change, so the output grows with the drawing.
    if (records) {
        QJsonArray globs;
        for (const CGlob& g : doc.Records().Globs())
            globs.append(QJsonArray{g.x, g.y, g.shape});
        o[QStringLiteral("globs")] = globs;
        QJsonArray changes;
        for (const CColorChange& c : doc.Records().ColorChanges().Items())
            changes.append(QJsonArray{c.globIndex, c.hue, c.saturation, c.value});
        o[QStringLiteral("colorChanges")] = changes;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// One JSON object per loaded shape, in table order, with its index as the key other commands can
// use.
QByteArray ShapesJson(const ShapeTable& shapes)
{
    QJsonArray list;
    for (int i = 0; i < shapes.Count(); ++i) {
        const CShape& s = shapes.Shape(i);
        // Latin-1 bytes, so the name's characters are read one byte each below.
        const QByteArray name = s.Name().toLatin1();
        QJsonObject o;
        o[QStringLiteral("index")] = i;
        o[QStringLiteral("file")] = s.Name();
        o[QStringLiteral("width")] = s.Width();
        o[QStringLiteral("height")] = s.Height();
        // The name's first character; an empty name gives an empty string.
        o[QStringLiteral("family")] = name.isEmpty() ? QString() : QString(QLatin1Char(name[0]));
        // The third character taken as a digit: a name whose third character is '3' gives 3, and
        // one shorter than three characters gives -1.
        o[QStringLiteral("size")] = name.size() > 2 ? name[2] - '0' : -1;
        list.append(o);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

int Export(const HeadlessDrawing& d, const Options& o)
{
    // Renders the whole drawing and writes it at the asked quality.
    const ImageStatus status = WriteImageFile(o.output, d.Render(), o.quality);
    if (!status.ok())
        PrintErr(ImageErrorMessage(status).text);
    // Any failure has already printed its message; the caller gets 1.
    return status.ok() ? 0 : 1;
}

} // namespace

// The main forms, then the import, print and movie forms, then help, version and shared options,
// in one text.
QString HeadlessUsage()
{
    return QStringLiteral(
               "Usage: daubrix [FILE.dbr]                       start the program, opening a drawing\n"
               "       daubrix --export OUT FILE.dbr [--quality N]  render a drawing to OUT (.png, .jpg, .bmp)\n"
               "       daubrix --info FILE.dbr [--records]      describe a drawing as JSON\n"
               "       daubrix --list-shapes                    list the loaded shapes as JSON\n")
           + HeadlessImportUsage() + QStringLiteral("\n")
           + HeadlessPrintUsage() + QStringLiteral("\n")
           + HeadlessMovieUsage()
           + QStringLiteral(
               "\n"
               "       daubrix --help                           show this text\n"
               "       daubrix --version                        show the version\n"
               "Options: --seed N  seed the random generator (repeatable runs)\n"
               "         --autosave-seconds N  recovery copies every N seconds instead of the\n"
               "                               AutoSaveMinutes setting (0: none)");
}

// The three other forms are found by their word anywhere in the arguments, so if more than one is
// present the first test that matches wins.
std::optional<int> RunHeadlessCommand(const QStringList& arguments, const QString& programFolder)
{
    if (arguments.contains(QStringLiteral("--import")))
        return RunHeadlessImport(arguments, programFolder);
    if (arguments.contains(QStringLiteral("--print-pdf")))
        return RunHeadlessPrint(arguments, programFolder);
    if (arguments.contains(QStringLiteral("--movie")))
        return RunHeadlessMovie(arguments, programFolder);
    Options o;
    const QString error = Parse(arguments, o);
    if (!error.isEmpty())
        return UsageError(error);
    // No mode means the caller should start the window, perhaps with a drawing file.
    if (o.mode.isEmpty())
        return std::nullopt;
    if (o.mode == QLatin1String("--help")) {
        PrintOut(HeadlessUsage().toUtf8() + '\n');
        return 0;
    }
    if (o.mode == QLatin1String("--version")) {
        PrintOut("Daubrix " + ProgramVersion().toUtf8() + '\n');
        return 0;
    }
    // Shapes are loaded for every remaining mode; --list-shapes stops after them, the others need
    // them to open the drawing.
    HeadlessDrawing drawing(o.seed);
    QString message;
    // The message may hold warnings even when loading succeeds; it is printed only on failure.
    if (!drawing.LoadShapes(programFolder, message)) {
        PrintErr(message);
        return 1;
    }
    if (o.mode == QLatin1String("--list-shapes")) {
        PrintOut(ShapesJson(drawing.Shapes()));
        return 0;
    }
    // On success the message holds the document's load messages, which are not printed.
    if (!drawing.Open(o.drawing, message)) {
        PrintErr(message);
        return 1;
    }
    if (o.mode == QLatin1String("--info")) {
        PrintOut(InfoJson(drawing, o.records));
        return 0;
    }
    // Export is the one mode left here.
    return Export(drawing, o);
}
