#pragma once

#include <memory>

#include "imaging/MovieWriter.h"

// A movie as a video file through FFmpeg's own libraries: H.264 in MP4, or VP9 in WebM, in
// 4:2:0 colour with its colour description (BT.709, limited range). The colour planes need
// even sizes: an odd width or height gets one more column or row in the paper colour, so the
// drawing's pixels are never resampled.
class VideoWriter final : public MovieWriter
{
public:
    VideoWriter(QString path, MovieKind kind, QRgb paper = qRgb(255, 255, 255));
    ~VideoWriter() override;

    // Whether this build can write videos (it has FFmpeg's libraries).
    static bool Available();

    ImageStatus Start(QSize frameSize, int framesPerSecond) override;
    ImageStatus Add(const QImage& frame) override;
    ImageStatus Finish() override;
    void Abandon() override;

private:
    struct Encoder;
    QString m_path;
    MovieKind m_kind;
    [[maybe_unused]] QRgb m_paper; // read only where the build has FFmpeg
    std::unique_ptr<Encoder> m_encoder;
};
