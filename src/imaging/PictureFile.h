#pragma once

#include "imaging/ImageStatus.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Paper for pictures with transparent parts when there is no drawing's own to use.
constexpr QRgb kWhitePaper = 0xFFFFFFFF;

// The extensions of every picture kind this machine reads (BMP and JPEG always, the rest as
// Qt's image plugins allow), lower case and without the dot.
QStringList PictureFileSuffixes();

// The open-file filter of the commands that read a picture: all readable kinds together,
// then each kind, then all files.
QString PictureFileFilter();

// Reads a picture as an RGB32 image. The kind is told by the file's first bytes (BMP and
// JPEG through the program's own readers, anything else through Qt's image plugins), so
// "PHOTO.BMP", a JPEG saved as ".bmp" or a PNG named ".jpg" still reads; a file of no known
// kind is taken by its extension. Transparent parts are laid over the paper colour. On
// failure the status says why.
ImageStatus ReadPictureFile(const QString& path, QImage& picture, QRgb paper);
