#pragma once

#include <QImage>

// A picture with transparent parts laid on paper of one colour, as RGB32: a pixel keeps its
// own colour where it is opaque, takes the paper's where it is clear, and mixes between.
// A picture without an alpha channel is only converted.
QImage PictureOverPaper(const QImage& picture, QRgb paper);
