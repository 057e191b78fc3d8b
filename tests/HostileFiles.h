#pragma once

// Hand-made files that claim far more than they hold, shared by the tests that refuse them
// and by the fuzz seeds.
#include <cstdint>
#include <initializer_list>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace HostileFiles
{
inline QByteArray Int32(std::int32_t v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// A small picture's JPEG whose frame header claims width x height, cut off just after the
// header of its first scan: the decoder learns the size, then the data ends.
inline QByteArray JpegClaiming(int width, int height, bool progressive)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    if (!writer.write(picture))
        return {};
    const qsizetype frame = bytes.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    if (frame < 0 || scan < 0)
        return {};
    qToBigEndian(std::uint16_t(height), bytes.data() + frame + 5);
    qToBigEndian(std::uint16_t(width), bytes.data() + frame + 7);
    const int scanHeader = qFromBigEndian<std::uint16_t>(bytes.constData() + scan + 2);
    return bytes.left(scan + 2 + scanHeader + 8);
}

// A 100 x 100 drawing with no records and the given bytes as its background picture.
inline QByteArray DrawingWithBackground(const QByteArray& jpeg)
{
    return QByteArray("\x07" "Daubrix", 8) + Int32(100) + Int32(100) + Int32(0) + Int32(0) + Int32(0)
           + Int32(100) + QByteArray(4, '\0') + Int32(1) + Int32(std::int32_t(jpeg.size())) + jpeg;
}

// A drawing of `size` bytes whose glob list claims `count` globs, all zero bytes after it.
inline QByteArray DrawingClaimingGlobs(qsizetype size, std::uint32_t count)
{
    QByteArray bytes = QByteArray("\x07" "Daubrix", 8) + Int32(100) + Int32(100) + Int32(0) + Int32(0) + Int32(0)
                       + Int32(100) + QByteArray("\xFF\xFF", 2) + Int32(std::int32_t(count));
    bytes.resize(size, '\0');
    return bytes;
}

// A 200 x 100 drawing of three globs with the given section base and boundaries.
inline QByteArray DrawingWithSections(std::int32_t base, std::initializer_list<std::int32_t> boundaries)
{
    QByteArray bytes = QByteArray("\x07" "Daubrix", 8) + Int32(200) + Int32(100) + Int32(std::int32_t(boundaries.size()))
                       + Int32(base);
    for (const std::int32_t boundary : boundaries)
        bytes += Int32(boundary);
    bytes += Int32(0) + Int32(100);
    bytes += QByteArray("\x03\x00\xFF\xFF\x02\x00\x05\x00" "CGlob", 13) + QByteArray("\x64\x00\x07\x00\x00", 5)
             + QByteArray("\x01\x80\x10\x00\x20\x00\x00", 7) + QByteArray("\x01\x80\x03\x00\x04\x00\x00", 7);
    bytes += QByteArray("\x00\x00", 2) + Int32(0);
    return bytes;
}
} // namespace HostileFiles
