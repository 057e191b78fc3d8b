/*
 * Maps an output path to a movie kind by its extension and builds the matching writer: a
 * `PngSequenceWriter` for a folder, or a `VideoWriter` for MP4 or WebM.
 */
#include "imaging/MovieOutput.h"

#include <QFileInfo>

#include "imaging/PngSequenceWriter.h"
#include "imaging/VideoWriter.h"

std::optional<MovieKind> MovieKindOf(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("mp4"))
        return MovieKind::Mp4;
    if (suffix == QLatin1String("webm"))
        return MovieKind::WebM;
    // An existing folder counts here even when its name has an extension, such as "frames.v2". A
    // "clip.avi" that is not a folder gives nothing.
    if (suffix.isEmpty() || file.isDir())
        return MovieKind::PngSequence;
    return std::nullopt;
}

QString MovieOutputsText()
{
    return QStringLiteral("an .mp4 file (H.264), a .webm file (VP9) or a folder for PNG pictures");
}

std::unique_ptr<MovieWriter> MakeMovieWriter(const QString& path, MovieKind kind, QRgb paper)
{
    if (kind == MovieKind::PngSequence)
        return std::make_unique<PngSequenceWriter>(path);
    return std::make_unique<VideoWriter>(path, kind, paper);
}

std::unique_ptr<MovieWriter> MakeMovieWriter(const QString& path, QRgb paper)
{
    const std::optional<MovieKind> kind = MovieKindOf(path);
    return kind ? MakeMovieWriter(path, *kind, paper) : nullptr;
}

bool CanWriteVideo()
{
    return VideoWriter::Available();
}
