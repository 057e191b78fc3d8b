/*
 * Runs --movie: records a movie of an existing drawing being made. Take fills the movie settings,
 * with TakeNumber checking each number's range; Parse then rejects giving both --seconds and
 * --globs-per-frame and checks the output name. The drawing is opened with its shapes, a writer is
 * made for the output's kind, and RecordMovie drives the whole recording; only a Done outcome
 * counts as success.
 */
#include "app/HeadlessMovie.h"

#include "app/CommandLineArguments.h"
#include "app/HeadlessDrawing.h"
#include "app/HeadlessOutput.h"
#include "app/ImageErrorMessages.h"
#include "imaging/MovieOutput.h"
#include "view/MovieRecorder.h"

namespace
{
// Output and drawing come from the arguments; settings keep their defaults where no option is
// given.
struct MovieOptions
{
    QString output;
    QString drawing;
    MovieSettings settings;
};

int UsageError(const QString& why)
{
    return ::UsageError(why, HeadlessMovieUsage());
}

// A number in [low, high] as the option's value, or an error text.
QString TakeNumber(const GivenOption& g, double low, double high, double& out)
{
    bool ok = false;
    // A missing value leaves ok false, so it fails like a value that is not a number.
    const double value = g.Value() ? g.Value()->toDouble(&ok) : 0.0;
    if (!ok || value < low || value > high)
        return g.spelling + QStringLiteral(" needs a number from %1 to %2").arg(low).arg(high);
    out = value;
    return {};
}

QString Take(const GivenOption& g, MovieOptions& o)
{
    MovieSettings& s = o.settings;
    // Stays 0 when TakeNumber fails; the setting is still written, but the returned error ends
    // parsing.
    double value = 0;
    QString error;
    if (g.name == QLatin1String("movie")) {
        if (!g.Value())
            return QStringLiteral("--movie needs an output");
        o.output = *g.Value();
    } else if (g.name == QLatin1String("half")) {
        s.halfSize = true;
    } else if (g.name == QLatin1String("section-ends")) {
        s.frameAtSectionEnds = true;
    } else if (g.name == QLatin1String("fps")) {
        error = TakeNumber(g, 1, 120, value);
        // Truncated: 29.97 becomes 29.
        s.framesPerSecond = int(value);
    } else if (g.name == QLatin1String("seconds")) {
        error = TakeNumber(g, 0.1, 3600, value);
        // Each of the two pacing options sets its own advance kind; Parse refuses them together.
        s.advance = MovieSettings::Advance::TotalSeconds;
        s.seconds = value;
    } else if (g.name == QLatin1String("globs-per-frame")) {
        error = TakeNumber(g, 1, 1e9, value);
        s.advance = MovieSettings::Advance::GlobsPerFrame;
        s.globsPerFrame = int(value);
    } else if (g.name == QLatin1String("hold")) {
        error = TakeNumber(g, 0, 60, value);
        s.holdSeconds = value;
    }
    return error;
}

QString Parse(const QStringList& args, MovieOptions& o)
{
    const CommandLineArguments read(args, CommandForm::Movie);
    if (QString error = TakeEach(read, [&o](const GivenOption& g) { return Take(g, o); }); !error.isEmpty())
        return error;
    // Checked after every option is taken, whatever their order.
    if (read.IsGiven(QStringLiteral("seconds")) && read.IsGiven(QStringLiteral("globs-per-frame")))
        return QStringLiteral("choose one of --seconds and --globs-per-frame");
    const QStringList& files = read.Files();
    // Needs an output from --movie and exactly one drawing file.
    if (o.output.isEmpty() || files.size() != 1)
        return QStringLiteral("--movie needs an output and one drawing file");
    // MovieKindOf works out the kind from the output name; no kind means the name fits none of the
    // accepted outputs.
    if (!MovieKindOf(o.output))
        return QStringLiteral("--movie cannot write ") + o.output + QStringLiteral(": the output is ") + MovieOutputsText();
    o.drawing = files.front();
    return {};
}
} // namespace

QString HeadlessMovieUsage()
{
    return QStringLiteral(
        "       daubrix --movie OUT.mp4|OUT.webm|FOLDER FILE.dbr [--fps N] [--seconds S | --globs-per-frame N]\n"
        "               [--hold S] [--half] [--section-ends]\n"
        "                                                a movie of the drawing being made: H.264,\n"
        "                                                VP9, or numbered PNG pictures in FOLDER\n"
        "                                                (a name without an extension)");
}

int RunHeadlessMovie(const QStringList& arguments, const QString& programFolder)
{
    MovieOptions o;
    const QString error = Parse(arguments, o);
    if (!error.isEmpty())
        return UsageError(error);
    // No seed: the movie form has no --seed option here.
    HeadlessDrawing drawing;
    if (!drawing.OpenWithShapes(programFolder, o.drawing))
        return 1;
    // The source covers every glob in the drawing.
    const MovieSource source{drawing.Doc(), drawing.Canvas(), drawing.Shapes(), drawing.Doc().Records().GlobCount()};
    // Parse has already made sure MovieKindOf gives a kind for this output.
    const std::unique_ptr<MovieWriter> writer = MakeMovieWriter(o.output, *MovieKindOf(o.output), PaperOf(source));
    const MovieResult made = RecordMovie(source, o.settings, *writer);
    // Any outcome other than Done prints the status message and gives exit code 1.
    if (made.outcome != MovieOutcome::Done)
        PrintErr(ImageErrorMessage(made.status).text);
    return made.outcome == MovieOutcome::Done ? 0 : 1;
}
