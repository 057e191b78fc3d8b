/*
 * Records a movie of the drawing being built. PlanMovie gives the glob count each frame shows,
 * MovieFrames renders the drawing up to that count, and each picture goes to the writer, smoothly
 * shrunk when half size is asked for. The writer is started once before any frame and finished
 * after the last one. Any writer failure, or a false return from the progress callback, abandons
 * the writer and returns zero frames.
 */
#include "view/MovieRecorder.h"

#include <algorithm>

#include "imaging/MovieWriter.h"
#include "model/CDaubrixDoc.h"
#include "view/DrawingCanvas.h"
#include "view/MovieFrames.h"

namespace
{
// Halving never gives a zero side: a 1×3 drawing becomes 1×1.
QSize FrameSize(QSize drawing, bool half)
{
    return half ? QSize(std::max(1, drawing.width() / 2), std::max(1, drawing.height() / 2)) : drawing;
}

// Every early exit comes through here, so the writer's partial output is always abandoned before
// the result is returned.
MovieResult Stopped(MovieWriter& writer, MovieOutcome outcome, ImageStatus status = {})
{
    writer.Abandon();
    return {outcome, std::move(status), 0};
}
} // namespace

QRgb PaperOf(const MovieSource& source)
{
    const RgbColor paper = source.doc.BackgroundColor();
    return qRgb(RgbRed(paper), RgbGreen(paper), RgbBlue(paper));
}

MovieResult RecordMovie(const MovieSource& source, const MovieSettings& settings, MovieWriter& writer,
                        const MovieProgress& progress)
{
    const std::vector<int> plan =
        PlanMovie(settings, source.globCount, source.doc.Records().CurrentSections());
    const QSize size = FrameSize(source.canvas.Size(), settings.halfSize);
    if (ImageStatus started = writer.Start(size, settings.framesPerSecond); !started.ok())
        return Stopped(writer, MovieOutcome::Failed, std::move(started));
    MovieFrames frames(source.canvas, source.shapes, source.globCount);
    for (size_t i = 0; i < plan.size(); ++i) {
        const QImage& picture = frames.ShowUpTo(plan[i]);
        ImageStatus added = writer.Add(settings.halfSize
                                           ? picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                           : picture);
        if (!added.ok())
            return Stopped(writer, MovieOutcome::Failed, std::move(added));
        // The percentage comes after the frame has been added: with 3 frames it is 33, 66 and then
        // 100. A cancel therefore stops only after the current frame is written.
        if (progress && !progress(int((i + 1) * 100 / plan.size())))
            return Stopped(writer, MovieOutcome::Cancelled);
    }
    if (ImageStatus finished = writer.Finish(); !finished.ok())
        return Stopped(writer, MovieOutcome::Failed, std::move(finished));
    return {MovieOutcome::Done, ImageStatus::Success(), int(plan.size())};
}
