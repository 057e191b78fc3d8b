/*
 * Turns a shape bitmap into three tables: runs of non-background pixels, fixed-size pieces cut
 * from those runs, and tones (distinct saturation/value pairs). It then stamps the shape into
 * 32-bit images from them. Build must run first; its three steps go in order because tones walk
 * the runs and pieces read each pixel's tone. Colours arrive as a full stamp, as per-tone colours
 * from ShadeTones, or as a CompiledStamp laid out for one stride. A glob inside the target band is
 * drawn by the piece loops, one across an edge by the clipped run loop.
 */
#include "shapes/ShapeStamper.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "color/ColorConversion.h"

namespace {

// Tones are shaded in groups of this size, and BuildTones pads the tone tables to a multiple of it
// so the last group stays in bounds.
constexpr size_t kTonesAtOnce = 4;

// Four tones of a shape in one colour: saturation factor sf and value factor vf scale each
// tone's own saturation s and value v as Recolor does, then HueConversion::ToRgb's steps give
// the channels, four at a time where the processor allows, with the same rounding.
void ShadeFourTones(const float* s, const float* v, float sf, float vf, const HueConversion::Weights& weights,
                    QRgb* out)
{
#if defined(__SSE2__)
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 toneS = _mm_loadu_ps(s);
    const __m128 saturation = _mm_mul_ps(_mm_set1_ps(sf), toneS);
    // Value is scaled by vf only as far as the tone is saturated. With s = 0 it keeps v and
    // saturation becomes 0, so grey pixels stay grey. With s = 0.5, v = 0.8 and vf = 0.5, value =
    // (0.25 + 0.5) * 0.8 = 0.6.
    const __m128 value = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(vf), toneS), _mm_sub_ps(one, toneS)),
                                    _mm_loadu_ps(v));
    const auto channel = [&](float weight) {
        const __m128 c = _mm_mul_ps(value, _mm_sub_ps(one, _mm_mul_ps(saturation, _mm_set1_ps(weight))));
        const __m128d scale = _mm_set1_pd(255.0);
        // Each channel is widened to double, multiplied by 255 and truncated. The low two and high
        // two lanes convert separately, and the 0xFF mask keeps each result to one byte.
        const __m128i low = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtps_pd(c), scale));
        const __m128i high = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(c, c)), scale));
        return _mm_and_si128(_mm_unpacklo_epi64(low, high), _mm_set1_epi32(0xFF));
    };
    // Packs opaque pixels the way qRgb lays them out: alpha 0xFF, red shifted by 16, green by 8,
    // blue in the low byte.
    const __m128i pixels = _mm_or_si128(
        _mm_or_si128(_mm_set1_epi32(int(0xFF000000u)), _mm_slli_epi32(channel(weights.red), 16)),
        _mm_or_si128(_mm_slli_epi32(channel(weights.green), 8), channel(weights.blue)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
#else
    // The same formula one tone at a time when SSE2 is not available.
    for (size_t k = 0; k < kTonesAtOnce; ++k) {
        const float saturation = sf * s[k];
        const float value = (vf * s[k] + (1.0f - s[k])) * v[k];
        out[k] = qRgb(HueConversion::Channel(saturation, value, weights.red),
                      HueConversion::Channel(saturation, value, weights.green),
                      HueConversion::Channel(saturation, value, weights.blue));
    }
#endif
}

} // namespace

// Width and height are set first because all three builders index by them. A null source gives 0 x
// 0 and no runs, which every draw method treats as nothing to draw.
void ShapeStamper::Build(const QImage& source)
{
    m_width = source.width();
    m_height = source.height();
    BuildRuns(source);
    BuildTones(source);
    BuildPieces();
    m_built = true;
}

void ShapeStamper::BuildRuns(const QImage& source)
{
    m_runs.clear();
    if (source.isNull())
        return;
    // The top-left pixel's colour marks background everywhere in the bitmap.
    const QRgb background = source.pixel(0, 0);
    int pixels = 0;
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        int x = 0;
        while (x < m_width) {
            if (row[x] == background) {
                ++x;
                continue;
            }
            // For the row bg A A bg B this gives runs (x 1, length 2, firstPixel 0) and (x 4,
            // length 1, firstPixel 2). `pixels` counts shape pixels so far, which gives each run's
            // offset into m_pixelTone.
            const int start = x;
            while (x < m_width && row[x] != background)
                ++x;
            m_runs.push_back({y, start, x - start, pixels});
            pixels += x - start;
        }
    }
}

void ShapeStamper::BuildPieces()
{
    // Maps every stamp position to its tone. Background positions stay 0 and are never read, since
    // pieces cover only run pixels. The tone pointer walks m_pixelTone in the same run order
    // BuildTones filled it.
    m_stampTone.assign(size_t(m_width) * size_t(m_height), 0);
    const std::uint32_t* tone = m_pixelTone.data();
    for (const Run& run : m_runs) {
        for (int i = 0; i < run.length; ++i)
            m_stampTone[size_t(run.y) * size_t(m_width) + size_t(run.x + i)] = *tone++;
    }
    m_pieces4.clear();
    m_pieces2.clear();
    m_pieces1.clear();
    for (const Run& run : m_runs) {
        // `from` is the piece's row-major index into the w x h stamp.
        auto piece = [&](int x) { return Piece{run.y, x, run.y * m_width + x}; };
        const int end = run.x + run.length;
        // A run of 10 at x 0 gives 4-pieces at 0, 4 and 6. The last one overlaps pixels 6 and 7,
        // which is harmless because both copies write the same values. A run of exactly 4 gives
        // one piece.
        if (run.length >= 4) {
            for (int x = run.x; x + 4 < end; x += 4)
                m_pieces4.push_back(piece(x));
            m_pieces4.push_back(piece(end - 4));
        } else if (run.length >= 2) {
            m_pieces2.push_back(piece(run.x));
            m_pieces2.push_back(piece(end - 2));
        } else {
            m_pieces1.push_back(piece(run.x));
        }
    }
}

void ShapeStamper::BuildTones(const QImage& source)
{
    // Tones are keyed by the exact bit patterns of the two floats, so only pixels with identical
    // saturation and value share a tone. A new tone's index is the table size before it is added.
    std::unordered_map<std::uint64_t, std::uint32_t> toneOf;
    m_toneSaturation.clear();
    m_toneValue.clear();
    m_pixelTone.clear();
    for (const Run& run : m_runs) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(run.y));
        for (int x = run.x; x < run.x + run.length; ++x) {
            const HsvFractions f = RgbToHsv(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
            const std::uint64_t key = std::uint64_t(std::bit_cast<std::uint32_t>(f.saturation)) << 32
                | std::bit_cast<std::uint32_t>(f.value);
            auto [it, added] = toneOf.try_emplace(key, std::uint32_t(m_toneSaturation.size()));
            if (added) {
                m_toneSaturation.push_back(f.saturation);
                m_toneValue.push_back(f.value);
            }
            m_pixelTone.push_back(it->second);
        }
    }
    // Tones are shaded four at a time; the padding tones are never drawn.
    while (m_toneSaturation.size() % kTonesAtOnce != 0) {
        m_toneSaturation.push_back(0.0f);
        m_toneValue.push_back(0.0f);
    }
}

// Background pixels of the shape leave the target as it is and shape pixels take the shape's
// colour (what masking and colouring the work area amounts to), so only the shape's runs
// are written. A glob inside the target is stamped by its pieces; one that crosses an edge
// of the image or band goes run by run: write(out, run, skip, length) writes `length`
// pixels of `run` from its pixel `skip` on. Worked out in 64 bits so that no position,
// however far off, overflows.
template <typename WriteRun>
void ShapeStamper::StampClipped(const StampTarget& target, int x, int y, WriteRun&& write) const
{
    if (!target.bits)
        return;
    // Width 5 at x 10 gives left 8, so the glob covers columns 8 to 12.
    const qint64 left = qint64(x) - m_width / 2;
    const qint64 top = qint64(y) - m_height / 2;
    uchar* bits = target.bits;
    const qsizetype stride = target.stride;
    // The band is clipped to the image's rows, so a band reaching past the image writes only rows
    // that exist.
    const int rowsFrom = std::max(target.top, 0);
    const int rowsTo = std::min(target.bottom, target.height);
    if (left >= target.width || top >= rowsTo || left + m_width <= 0 || top + m_height <= rowsFrom)
        return;
    // From here on the glob overlaps the image, so every coordinate fits an int.
    for (const Run& run : m_runs) {
        const qint64 ty = top + run.y;
        if (ty < rowsFrom || ty >= rowsTo)
            continue;
        // With left -3, run x 1, length 5 and width 100, this gives from 0, to 3, skip 2 and
        // length 3. The run's first two pixels fall off the left edge.
        const qint64 from = std::max<qint64>(left + run.x, 0);
        const qint64 to = std::min<qint64>(left + run.x + run.length, target.width);
        if (from < to)
            write(reinterpret_cast<QRgb*>(bits + ty * stride) + from, run, int(from - left - run.x), int(to - from));
    }
}

template <typename Fill>
void ShapeStamper::WritePieces(uchar* origin, qsizetype stride, Fill&& fill) const
{
    // Templated on the block size so each copy is a fixed-size memcpy, with the 4-, 2- and 1-pixel
    // pieces in separate loops.
    const auto write = [&]<int kPixels>(const std::vector<Piece>& pieces) {
        // Locals, so that the copies (which may alias anything) do not make the loop reload them.
        const Piece* piece = pieces.data();
        const Piece* const end = piece + pieces.size();
        for (; piece != end; ++piece) {
            QRgb block[kPixels];
            fill(block, piece->from, kPixels);
            // Each piece lands at its own row and column from the glob's top-left, at 4 bytes per
            // RGB32 pixel.
            __builtin_memcpy(origin + piece->y * stride + piece->x * 4, block, sizeof block);
        }
    };
    write.template operator()<4>(m_pieces4);
    write.template operator()<2>(m_pieces2);
    write.template operator()<1>(m_pieces1);
}

template <typename Fill, typename WriteRun>
QRect ShapeStamper::StampWith(const StampTarget& target, int x, int y, Fill&& fill, WriteRun&& write) const
{
    const qint64 left = qint64(x) - m_width / 2;
    const qint64 top = qint64(y) - m_height / 2;
    // Inside also requires target.bits, so a target that is not 32 bits deep falls to
    // StampClipped, which returns at once.
    if (Inside(target, left, top))
        WritePieces(target.bits + top * target.stride + left * 4, target.stride, fill);
    else
        StampClipped(target, x, y, write);
    // The covered rectangle is returned even when the glob is clipped away entirely or nothing
    // could be written.
    return Covered(x, y);
}

QRect ShapeStamper::DrawStamp(const StampTarget& target, int x, int y, const ShapeStamp& stamp) const
{
    // The stamp must hold all w x h pixels, because pieces and runs index it by row-major
    // position.
    if (!m_built || m_width == 0 || stamp.size() != size_t(m_width) * size_t(m_height))
        return QRect();
    const QRgb* pixels = stamp.data();
    return StampWith(
        target, x, y, [&](QRgb* block, int from, int count) { std::memcpy(block, pixels + from, size_t(count) * 4); },
        [&](QRgb* out, const Run& run, int skip, int length) {
            // Runs index the stamp by position: row y, then column run.x plus the pixels skipped
            // at the left edge.
            std::memcpy(out, pixels + qsizetype(run.y) * m_width + run.x + skip, size_t(length) * sizeof(QRgb));
        });
}

QRect ShapeStamper::DrawToned(const StampTarget& target, int x, int y, const ToneColors& tones) const
{
    // The tones must match the padded tone count that ShadeTones produces, so every tone index has
    // a colour.
    if (!m_built || m_width == 0 || tones.size() != m_toneSaturation.size())
        return QRect();
    const QRgb* colors = tones.data();
    const std::uint32_t* toneAt = m_stampTone.data();
    const std::uint32_t* tone = m_pixelTone.data();
    return StampWith(
        target, x, y,
        [&](QRgb* block, int from, int count) {
            for (int i = 0; i < count; ++i)
                block[i] = colors[toneAt[from + i]];
        },
        [&](QRgb* out, const Run& run, int skip, int length) {
            const std::uint32_t* first = tone + run.firstPixel + skip;
            for (int i = 0; i < length; ++i)
                out[i] = colors[first[i]];
        });
}

template <int kPixels>
void ShapeStamper::CompilePieces(const std::vector<Piece>& pieces, qsizetype stride, const std::uint32_t* toneAt,
                           const QRgb* colors, std::vector<CompiledStamp::Block<kPixels>>& blocks)
{
    // Offsets are bytes from the glob's top-left for this stride. Each block carries its colours
    // resolved now, so drawing needs no tone lookup.
    blocks.resize(pieces.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece& piece = pieces[k];
        blocks[k].offset = piece.y * stride + piece.x * 4;
        for (int i = 0; i < kPixels; ++i)
            blocks[k].pixels[i] = colors[toneAt[piece.from + i]];
    }
}


void ShapeStamper::CompileStamp(const ToneColors& tones, qsizetype stride, CompiledStamp& stamp) const
{
    // The stride stays -1 until all three block lists are filled. A stamp that failed to compile
    // then never matches a target's stride, and DrawCompiledInside refuses it.
    stamp.stride = -1;
    if (!m_built || tones.size() != m_toneSaturation.size())
        return;
    CompilePieces<4>(m_pieces4, stride, m_stampTone.data(), tones.data(), stamp.four);
    CompilePieces<2>(m_pieces2, stride, m_stampTone.data(), tones.data(), stamp.two);
    CompilePieces<1>(m_pieces1, stride, m_stampTone.data(), tones.data(), stamp.one);
    stamp.stride = stride;
}

QRect ShapeStamper::DrawCompiled(const StampTarget& target, int x, int y, const CompiledStamp& stamp,
                           const ToneColors& tones) const
{
    // Any glob the compiled path refuses, whether across an edge or for another stride, is redrawn
    // through the tones, which clip it.
    if (!m_built || !DrawCompiledInside(target, x, y, stamp))
        return DrawToned(target, x, y, tones);
    return Covered(x, y);
}

void ShapeStamper::ShadeTones(int hue, int saturation, int value, ToneColors& tones) const
{
    // Sized to the padded tone count, so each group of four stays within both tone tables and the
    // tones vector.
    tones.resize(m_toneSaturation.size());
    const float saturationFactor = ByteFraction(std::clamp(saturation, 0, 255));
    const float valueFactor = ByteFraction(std::clamp(value, 0, 255));
    // Inputs are clamped: hue to 0–360, saturation and value to 0–255.
    const HueConversion conversion(std::clamp(hue, 0, 360));
    for (size_t k = 0; k < tones.size(); k += kTonesAtOnce) {
        ShadeFourTones(&m_toneSaturation[k], &m_toneValue[k], saturationFactor, valueFactor,
                       conversion.ChannelWeights(), &tones[k]);
    }
}

void ShapeStamper::PaintStampFromTones(const ToneColors& tones, ShapeStamp& stamp) const
{
    // The stamp is sized to w x h before the checks, so it always has the stamp size even when
    // nothing is painted. Only run pixels are written.
    stamp.resize(size_t(m_width) * size_t(m_height));
    if (!m_built || m_width == 0 || tones.size() != m_toneSaturation.size())
        return;
    const std::uint32_t* tone = m_pixelTone.data();
    for (const Run& run : m_runs) {
        QRgb* pixels = stamp.data() + qsizetype(run.y) * m_width + run.x;
        for (int i = 0; i < run.length; ++i)
            pixels[i] = tones[*tone++];
    }
}

void ShapeStamper::PaintStamp(int hue, int saturation, int value, ShapeStamp& stamp) const
{
    ToneColors tones;
    ShadeTones(hue, saturation, value, tones);
    PaintStampFromTones(tones, stamp);
}

void ShapeStamper::StampOfSource(const QImage& source, ShapeStamp& stamp) const
{
    // Background positions are zeroed, which makes the stamp's background black. Only run pixels
    // are copied from the bitmap.
    stamp.assign(size_t(m_width) * size_t(m_height), 0);
    for (const Run& run : m_runs) {
        std::memcpy(&stamp[size_t(run.y) * size_t(m_width) + size_t(run.x)],
                    reinterpret_cast<const QRgb*>(source.constScanLine(run.y)) + run.x,
                    size_t(run.length) * sizeof(QRgb));
    }
}

void ShapeStamper::CopyInto(const ShapeStamp& stamp, QImage& image) const
{
    // A stamp or image of another size leaves the image untouched.
    if (stamp.size() != size_t(m_width) * size_t(m_height) || image.size() != QSize(m_width, m_height))
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& run : m_runs)
        std::memcpy(bits + run.y * stride + run.x * 4, stamp.data() + qsizetype(run.y) * m_width + run.x,
                    size_t(run.length) * 4);
}
