#pragma once

#include "imaging/ImageStatus.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures larger than this are refused before any pixel memory is taken: 64 megapixels
// (256 MB as RGB32) covers camera photographs, while a drawing is at most 2048 x 2048.
constexpr qint64 kMaxPicturePixels = qint64(8192) * 8192;
// A JPEG file longer than this is not a picture the program could use.
constexpr qint64 kMaxJpegFileBytes = qint64(256) << 20;
// Progressive files with endless scans decode forever; real files have a dozen or so.
constexpr int kMaxJpegScans = 500;

constexpr int kBackgroundJpegQuality = 100;

// Decodes a JPEG held in memory into an RGB32 image (null on failure). Greyscale pictures
// come out as grey RGB. A file cut short fails instead of showing a half-grey picture.
ImageStatus DecodeJpeg(const QByteArray& bytes, QImage& image, qint64 maxPixels = kMaxPicturePixels);

// How finely a JPEG keeps the colour. Halved: colour at half the resolution each way, as the
// stored backgrounds have always been. FullFromQuality90: pictures the user saves keep full
// colour resolution from quality 90 up, where halving it is the largest loss left.
enum class JpegChroma { Halved, FullFromQuality90 };

// Encodes the picture as a baseline JPEG of the given quality (0..100); a null picture fails
// as NothingToEncode.
ImageStatus EncodeJpeg(const QImage& picture, int quality, QByteArray& bytes,
                       JpegChroma chroma = JpegChroma::Halved);

// The file forms: CannotOpen when the file cannot be read, JpegNotWritten when it cannot be
// written; a library error carries the library's own text as its detail.
ImageStatus ReadJpegFile(const QString& path, QImage& image);
ImageStatus WriteJpegFile(const QString& path, int quality, const QImage& picture,
                          JpegChroma chroma = JpegChroma::Halved);
