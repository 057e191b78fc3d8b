#pragma once

#include <memory>
#include <optional>

#include <QRgb>
#include <QString>

#include "imaging/MovieWriter.h"

// ".mp4" and ".webm" are videos; a path without an extension, or a folder that is there
// already, is a folder for numbered PNG pictures; any other extension is none of them.
std::optional<MovieKind> MovieKindOf(const QString& path);
// The outputs a movie can go to, as a usage text lists them.
QString MovieOutputsText();
// A writer of the kind; a video whose frames have an odd width or height gets one more
// column or row in the paper colour, since its colour planes need even sizes.
std::unique_ptr<MovieWriter> MakeMovieWriter(const QString& path, MovieKind kind, QRgb paper = qRgb(255, 255, 255));
// A writer of the path's own kind; null when the path is none of them.
std::unique_ptr<MovieWriter> MakeMovieWriter(const QString& path, QRgb paper = qRgb(255, 255, 255));
// Whether this build can write the videos (it has FFmpeg's libraries).
bool CanWriteVideo();
