#pragma once

#include <QByteArray>

#include "imaging/ImageStatus.h"

class DrawingCanvas;

// Lets a drawing file carry the canvas's background picture: saved as the JPEG bytes the file
// holds, and read back centred on the drawing.
class CanvasBackgroundHost
{
public:
    explicit CanvasBackgroundHost(DrawingCanvas& canvas) : m_canvas(canvas) {}

    // The background as a JPEG file's bytes; empty when there is none or it could not be made.
    QByteArray EncodeBackgroundJpeg();
    // Takes the picture from a JPEG file's bytes; on failure the canvas keeps what it had.
    ImageStatus DecodeBackgroundJpeg(const QByteArray& jpeg);

private:
    DrawingCanvas& m_canvas;
    // The last picture encoded and its bytes: saves and recovery copies of an unchanged
    // picture reuse them instead of encoding it again on every write.
    qint64 m_encodedKey = 0;
    QByteArray m_encoded;
};
