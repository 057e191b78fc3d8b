/*
 * Times the program's JPEG decoder and encoder on one 1024 x 1024 synthetic picture, each next to
 * Qt's own reader or writer on the same input. The picture and its quality-100 encoding are built
 * once, on first use, in function-local statics, so the timed loops do only the decode or encode.
 * Both decoders read bytes that EncodeJpeg wrote.
 */
#include "imaging/JpegFile.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A 1024 x 1024 picture with smooth gradients and some fine detail, like a photograph.
QImage PhotoLikeImage()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 holds one 32-bit QRgb per pixel, so a scan line can be written as a QRgb
        // array.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x / 4, y / 4, (x * y / 64 + (x ^ y) % 7) & 0xFF);
    }
    return image;
}

const QImage& Picture()
{
    // Built on the first call and shared by the encoder benchmarks and PictureJpeg.
    static const QImage picture = PhotoLikeImage();
    return picture;
}

const QByteArray& PictureJpeg()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        EncodeJpeg(Picture(), 100, out);
        return out;
    }();
    return bytes;
}

void BM_DecodeJpeg(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image;
        // A fresh image each pass, and the ok() result kept, so no decode can be skipped.
        benchmark::DoNotOptimize(DecodeJpeg(PictureJpeg(), image).ok());
    }
}

// Baseline: Qt's own JPEG reader on the same bytes.
void BM_DecodeJpegQtReader(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image;
        benchmark::DoNotOptimize(image.loadFromData(PictureJpeg(), "JPEG"));
    }
}

void BM_EncodeJpeg(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray bytes;
        benchmark::DoNotOptimize(EncodeJpeg(Picture(), 100, bytes).ok());
    }
}

// Baseline: Qt's own JPEG writer at the same quality.
void BM_EncodeJpegQtWriter(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray bytes;
        // The buffer writes into bytes, which starts empty on each pass.
        QBuffer buffer(&bytes);
        benchmark::DoNotOptimize(Picture().save(&buffer, "JPEG", 100));
    }
}

} // namespace

BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpegQtReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpegQtWriter)->Unit(benchmark::kMillisecond);
