/*
 * Encodes frames into an MP4 or WebM file through FFmpeg. It writes to the path with ".part"
 * appended and moves that file onto the path only when Finish succeeds. Start opens an Encoder
 * that owns the FFmpeg objects. Add converts each frame to RGB32, pads it onto even-sized paper
 * when needed, converts it to 4:2:0 and sends it. Finish flushes the encoder, writes the trailer
 * and closes the file. Abandon frees the encoder and deletes the part file; it runs on a failed
 * Start or Finish, and from the destructor while an encoder is open. Without FFmpeg, Start, Add
 * and Finish fail.
 */
#include "imaging/VideoWriter.h"

#include <cstring>

#include <QFile>

#include "files/FileReplacement.h"

#ifdef DAUBRIX_HAVE_FFMPEG
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#endif

namespace
{
ImageStatus Failed()
{
    return ImageStatus::Failure(ImageError::CannotWrite);
}

QString PartName(const QString& path)
{
    // For example, "clip.mp4" is written as "clip.mp4.part" until Finish moves it.
    return path + QStringLiteral(".part");
}
} // namespace

#ifdef DAUBRIX_HAVE_FFMPEG

// The FFmpeg objects of one video, freed together.
struct VideoWriter::Encoder
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    QSize source;
    QImage padded; // the frame on even-sized paper, when the drawing's size is odd
    int64_t next = 0;

    ~Encoder()
    {
        // The output file is closed through the format context before that context is freed.
        if (format && format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&codec);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }

    bool Open(const QString& path, MovieKind kind, QSize size, int fps, QRgb paper);
    // The frame as the encoder takes it: on its paper when that is larger.
    const QImage& OnPaper(const QImage& rgb);
    bool Send(const AVFrame* picture); // null: the end, the encoder gives up what it holds
};

namespace
{
const AVCodec* FindEncoder(MovieKind kind)
{
    // Prefers the named library encoders and otherwise takes any encoder for the same codec.
    const AVCodec* codec = avcodec_find_encoder_by_name(kind == MovieKind::WebM ? "libvpx-vp9" : "libx264");
    return codec ? codec : avcodec_find_encoder(kind == MovieKind::WebM ? AV_CODEC_ID_VP9 : AV_CODEC_ID_H264);
}

// What the conversion below makes of the drawing's sRGB pixels: BT.709 primaries, the sRGB
// curve kept as it is, the BT.709 matrix, limited range. Players told so show the colours
// as drawn.
void DescribeColours(AVCodecContext& codec)
{
    codec.color_primaries = AVCOL_PRI_BT709;
    codec.color_trc = AVCOL_TRC_IEC61966_2_1;
    codec.colorspace = AVCOL_SPC_BT709;
    codec.color_range = AVCOL_RANGE_MPEG;
}

bool ConvertAsDescribed(SwsContext* scaler)
{
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Uses the BT.709 table for both directions, source range 1 (full-range RGB) and destination
    // range 0 (limited), brightness 0, and contrast and saturation at 1<<16, which is 1.0 in 16.16
    // fixed point. This matches what DescribeColours declares.
    return sws_setColorspaceDetails(scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16) >= 0;
}

void Tune(AVCodecContext& codec, MovieKind kind)
{
    if (kind == MovieKind::WebM) {
        // A realtime deadline with cpu-used 8 is VP9's fastest setting; crf 32 with bit_rate 0
        // makes quality the only target.
        av_opt_set(codec.priv_data, "deadline", "realtime", 0);
        av_opt_set_int(codec.priv_data, "cpu-used", 8, 0);
        av_opt_set_int(codec.priv_data, "crf", 32, 0);
        av_opt_set_int(codec.priv_data, "row-mt", 1, 0);
        codec.bit_rate = 0;
    } else {
        // x264 with quality-targeted encoding at CRF 20.
        av_opt_set(codec.priv_data, "preset", "veryfast", 0);
        av_opt_set(codec.priv_data, "crf", "20", 0);
    }
}
} // namespace

bool VideoWriter::Encoder::Open(const QString& path, MovieKind kind, QSize size, int fps, QRgb paper)
{
    source = size;
    // Each side is rounded up to even: 101x100 becomes 102x100.
    const QSize even((size.width() + 1) & ~1, (size.height() + 1) & ~1);
    if (even != size) {
        // Only an odd size allocates the padded image. Its extra column or row keeps the paper
        // colour, because OnPaper copies only the drawing's pixels.
        padded = QImage(even, QImage::Format_RGB32);
        padded.fill(paper);
    }
    av_log_set_level(AV_LOG_ERROR); // the encoders' reports are no business of the user's
    const QByteArray file = QFile::encodeName(path);
    const char* container = kind == MovieKind::WebM ? "webm" : "mp4";
    const AVCodec* encoder = FindEncoder(kind);
    if (!encoder || avformat_alloc_output_context2(&format, nullptr, container, file.constData()) < 0)
        return false;
    stream = avformat_new_stream(format, nullptr);
    codec = avcodec_alloc_context3(encoder);
    if (!stream || !codec)
        return false;
    codec->width = even.width();
    codec->height = even.height();
    // One tick per frame, so the frame counter serves directly as the timestamp.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // A keyframe at least every two seconds.
    codec->gop_size = 2 * fps;
    // Containers with this flag, such as MP4, take the codec headers in the stream parameters
    // instead of in the stream itself.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    DescribeColours(*codec);
    Tune(*codec, kind);
    // The stream parameters are copied only after the codec is opened, once its headers exist.
    if (avcodec_open2(codec, encoder, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, codec) < 0)
        return false;
    stream->time_base = codec->time_base;
    if (avio_open(&format->pb, file.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0)
        return false;
    // Width and height are the same on both sides, so only the pixel format changes. On
    // little-endian machines BGR0 matches the byte order of RGB32 rows.
    scaler = sws_getContext(even.width(), even.height(), AV_PIX_FMT_BGR0, even.width(), even.height(),
                            AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!scaler || !ConvertAsDescribed(scaler) || !frame || !packet)
        return false;
    frame->format = codec->pix_fmt;
    frame->width = codec->width;
    frame->height = codec->height;
    // The frame's planes are allocated once here and reused by every Add.
    return av_frame_get_buffer(frame, 0) >= 0;
}

const QImage& VideoWriter::Encoder::OnPaper(const QImage& rgb)
{
    if (padded.isNull())
        return rgb;
    // Copies only the drawing's width of each row, so the padding column and row keep the paper
    // fill from Open.
    const auto rowBytes = std::size_t(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(padded.scanLine(y), rgb.constScanLine(y), rowBytes);
    return padded;
}

bool VideoWriter::Encoder::Send(const AVFrame* picture)
{
    if (avcodec_send_frame(codec, picture) < 0)
        return false;
    for (;;) {
        const int got = avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants more input, and EOF means the flush is complete; both end
        // this round as a success.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return true;
        if (got < 0)
            return false;
        if (packet->duration <= 0)
            packet->duration = 1; // one frame: without it a player drops the last frame
        // Converts from the codec's time base to the stream's, which the muxer may have changed
        // while writing the header.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0)
            return false;
    }
}

bool VideoWriter::Available()
{
    return true;
}

ImageStatus VideoWriter::Start(QSize frameSize, int framesPerSecond)
{
    m_encoder = std::make_unique<Encoder>();
    // A side below 2 pixels or a rate below 1 is refused. On any failure, Abandon also deletes a
    // part file that Open may already have made.
    if (frameSize.width() < 2 || frameSize.height() < 2 || framesPerSecond < 1
        || !m_encoder->Open(PartName(m_path), m_kind, frameSize, framesPerSecond, m_paper)) {
        Abandon();
        return Failed();
    }
    return ImageStatus::Success();
}

ImageStatus VideoWriter::Add(const QImage& picture)
{
    // Every frame must have the size given to Start, since the scaler and the padded image were
    // set up for that size.
    if (!m_encoder || picture.size() != m_encoder->source)
        return Failed();
    // RGB32 so that the rows match the scaler's BGR0 input.
    const QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    const QImage& rgb = m_encoder->OnPaper(converted);
    AVFrame* frame = m_encoder->frame;
    const uint8_t* rows[1] = {rgb.constBits()};
    const int strides[1] = {int(rgb.bytesPerLine())};
    // The encoder may still hold the last frame's buffers; if so, this gives the frame fresh ones.
    if (av_frame_make_writable(frame) < 0)
        return Failed();
    sws_scale(m_encoder->scaler, rows, strides, 0, rgb.height(), frame->data, frame->linesize);
    frame->pts = m_encoder->next++;
    return m_encoder->Send(frame) ? ImageStatus::Success() : Failed();
}

ImageStatus VideoWriter::Finish()
{
    // A null frame starts the flush, and the trailer then completes the file.
    if (!m_encoder || !m_encoder->Send(nullptr) || av_write_trailer(m_encoder->format) < 0) {
        Abandon();
        return Failed();
    }
    // Closed explicitly so that a write error at close is seen. The Encoder's destructor then
    // finds pb null and does not close the file again.
    const bool closed = m_encoder->format->pb && avio_closep(&m_encoder->format->pb) == 0;
    m_encoder.reset();
    // An old movie of that name stays until the new one is whole on the disk.
    if (!closed) {
        QFile::remove(PartName(m_path));
        return Failed();
    }
    // An existing file at the path is replaced only at this point.
    if (!FileReplacement::MoveIntoPlace(PartName(m_path), m_path))
        return Failed();
    return ImageStatus::Success();
}

#else // without FFmpeg's libraries there is no video, only picture sequences

struct VideoWriter::Encoder
{
};

bool VideoWriter::Available()
{
    return false;
}

ImageStatus VideoWriter::Start(QSize, int)
{
    return ImageStatus::Failure(ImageError::NoVideo);
}

ImageStatus VideoWriter::Add(const QImage&)
{
    return Failed();
}

ImageStatus VideoWriter::Finish()
{
    return Failed();
}

#endif

VideoWriter::VideoWriter(QString path, MovieKind kind, QRgb paper)
    : m_path(std::move(path)), m_kind(kind), m_paper(paper)
{
}

VideoWriter::~VideoWriter()
{
    // A writer destroyed between Start and Finish deletes its part file.
    if (m_encoder)
        Abandon();
}

void VideoWriter::Abandon()
{
    m_encoder.reset();
    QFile::remove(PartName(m_path));
}
