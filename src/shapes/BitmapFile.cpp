/*
 * Decodes a BMP file held in memory into a 32-bit RGB QImage. Of the file header, only the
 * signature is checked. FindLayout then reads the info header, validates size, depth and
 * compression, and locates masks, colour table and pixel rows, checking each against the bytes
 * present. The pixel rows are taken to follow the table directly. Rows are then converted one at a
 * time with a palette built once. Uncompressed 1-, 4-, 8- and 24-bit images, and 16- or 32-bit
 * images with default or bit-field masks, are accepted; anything else fails and leaves the image
 * null.
 */
#include "shapes/BitmapFile.h"

#include "files/RegularFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kMaskBytes = 12;     // red, green, blue masks after a 40-byte header
constexpr qint64 kMaxSide = 16384;
// 2^24 pixels at 4 bytes each is at most 64 MiB of image.
constexpr qint64 kMaxPixels = qint64(1) << 24; // bounds the image made from a small file
// The largest file read at all.
constexpr qint64 kMaxFileSize = qint64(1) << 28;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Little-endian, as BMP fields are stored.
std::uint32_t U32(const uchar* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

std::uint16_t U16(const uchar* p) { return std::uint16_t(p[0] | p[1] << 8); }

struct InfoHeader
{
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

// Offsets follow the 40-byte info header: width at 4, height at 8, bit count at 14, compression at
// 16, colours used at 32.
InfoHeader ReadInfoHeader(const uchar* p)
{
    InfoHeader h;
    h.size = U32(p);
    h.width = std::int32_t(U32(p + 4));
    h.height = std::int32_t(U32(p + 8));
    h.bitCount = U16(p + 14);
    h.compression = U32(p + 16);
    h.colorsUsed = U32(p + 32);
    return h;
}

// One colour channel of a packed pixel: a contiguous mask, scaled to a byte.
struct Channel
{
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 1;

    int Byte(std::uint32_t pixel) const
    {
        // Scales the channel to 0..255 in 64 bits, since a full 32-bit mask times 255 overflows 32
        // bits. A 5-bit value of 16 gives 16*255/31 = 131.
        return int(std::uint64_t((pixel & mask) >> shift) * 255u / max);
    }
};

bool MakeChannel(std::uint32_t mask, Channel& channel)
{
    if (mask == 0)
        return false;
    channel.mask = mask;
    channel.shift = std::countr_zero(mask);
    channel.max = mask >> channel.shift;
    // Shifted down, a contiguous mask is all ones, so max+1 shares no bit with max. 0x7C00 gives
    // max 31, and 31 & 32 = 0; 0x05 gives 5 & 6 = 4 and is refused.
    return (channel.max & (channel.max + 1)) == 0; // contiguous bits only
}

// Where the pieces of the file lie, all checked against the bytes at hand.
struct Layout
{
    InfoHeader header;
    int width = 0;
    int height = 0;
    bool topDown = false;
    qint64 stride = 0;
    const uchar* table = nullptr;
    int tableEntries = 0;
    const uchar* bits = nullptr;
    std::array<Channel, 3> channels; // red, green, blue for 16 and 32 bits
};

bool IsSupportedDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24
        || bitCount == 32;
}

bool CheckSize(const InfoHeader& h, Layout& layout)
{
    // A negative height means top-down rows. INT32_MIN is refused because its negation overflows.
    if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min())
        return false;
    layout.width = h.width;
    layout.topDown = h.height < 0;
    layout.height = layout.topDown ? -h.height : h.height;
    if (layout.width > kMaxSide || layout.height > kMaxSide
        || qint64(layout.width) * layout.height > kMaxPixels)
        return false;
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, which rounds up to 3 words, or 12
    // bytes.
    layout.stride = (qint64(layout.width) * h.bitCount + 31) / 32 * 4;
    return true;
}

bool SetChannels(Layout& layout, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return MakeChannel(red, layout.channels[0]) && MakeChannel(green, layout.channels[1])
        && MakeChannel(blue, layout.channels[2]);
}

// Bit-field masks follow a 40-byte header and lie inside the larger ones, at the same place.
// Moves offset past masks that follow the header.
bool ReadMasks(const uchar* data, qint64 length, qint64& offset, Layout& layout)
{
    const InfoHeader& h = layout.header;
    if (h.compression == kBitFields) {
        // After a 40-byte header the masks lie outside it, so the offset moves past them. In a
        // larger header they are inside it already.
        if (h.size == kInfoHeaderSize)
            offset += kMaskBytes;
        const uchar* masks = data + kInfoHeaderSize;
        return kInfoHeaderSize + kMaskBytes <= length
            && SetChannels(layout, U32(masks), U32(masks + 4), U32(masks + 8));
    }
    // Without bit fields, 16 bits means 5-5-5 and 32 bits means 8-8-8.
    if (h.bitCount == 16)
        return SetChannels(layout, 0x7C00, 0x03E0, 0x001F);
    if (h.bitCount == 32)
        return SetChannels(layout, 0xFF0000, 0x00FF00, 0x0000FF);
    return true;
}

// Indexed pictures use the table; direct ones may carry one anyway, which is skipped.
// Moves offset past the table.
bool ReadTable(const uchar* data, qint64 length, qint64& offset, Layout& layout)
{
    const InfoHeader& h = layout.header;
    qint64 entries = h.colorsUsed;
    if (h.bitCount <= 8) {
        const qint64 room = qint64(1) << h.bitCount;
        // For indexed depths, 0 colours used means the full 2^bitCount entries.
        if (entries == 0)
            entries = room;
        if (entries > room)
            return false;
    }
    // Also bounds a direct-colour table, whose colours-used field can be any 32-bit value.
    if (entries > (length - offset) / 4)
        return false;
    layout.table = data + offset;
    // A table in a direct-colour file is only stepped over.
    layout.tableEntries = h.bitCount <= 8 ? int(entries) : 0;
    offset += entries * 4;
    return true;
}

// The bytes after the file header: info header, masks, colour table, bits.
bool FindLayout(const uchar* data, qint64 length, Layout& layout)
{
    if (length < kInfoHeaderSize)
        return false;
    const InfoHeader h = ReadInfoHeader(data);
    layout.header = h;
    // Smaller (older) headers lay their fields out differently; larger ones are read as
    // 40 bytes, but their pixels start after the whole header.
    if (h.size < kInfoHeaderSize || h.size > std::uint64_t(length))
        return false;
    if (!IsSupportedDepth(h.bitCount) || !CheckSize(h, layout))
        return false;
    // Bit fields are accepted only at 16 and 32 bits.
    if (h.compression != kRgb && !(h.compression == kBitFields && (h.bitCount == 16 || h.bitCount == 32)))
        return false;

    qint64 offset = h.size;
    if (!ReadMasks(data, length, offset, layout) || !ReadTable(data, length, offset, layout))
        return false;
    // Every row, padding included, must be inside the data.
    if (layout.stride * layout.height > length - offset)
        return false;
    layout.bits = data + offset;
    return true;
}

// Palette with every possible index: entries the file does not define read as black.
std::array<QRgb, 256> ReadPalette(const Layout& layout)
{
    std::array<QRgb, 256> palette;
    // Indices past the table's entries read as black.
    palette.fill(qRgb(0, 0, 0));
    for (int i = 0; i < layout.tableEntries; ++i) {
        const uchar* e = layout.table + 4 * i;
        // Table entries are stored blue, green, red, reserved.
        palette[size_t(i)] = qRgb(e[2], e[1], e[0]);
    }
    return palette;
}

void DecodeIndexedRow(const uchar* src, QRgb* dst, int width, int bitCount, const std::array<QRgb, 256>& palette)
{
    const int perByte = 8 / bitCount;
    const int mask = (1 << bitCount) - 1;
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel sits in the high bits. At 4 bits, x=0 shifts by 4 and x=1 by 0.
        const int shift = 8 - bitCount * (x % perByte + 1);
        dst[x] = palette[size_t(src[x / perByte] >> shift & mask)];
    }
}

void DecodePackedRow(const uchar* src, QRgb* dst, int width, const Layout& layout)
{
    const bool wide = layout.header.bitCount == 32;
    const auto& c = layout.channels;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = wide ? U32(src + 4 * x) : U16(src + 2 * x);
        dst[x] = qRgb(c[0].Byte(pixel), c[1].Byte(pixel), c[2].Byte(pixel));
    }
}

void DecodeRow(const uchar* src, QRgb* dst, const Layout& layout, const std::array<QRgb, 256>& palette)
{
    const int bitCount = layout.header.bitCount;
    if (bitCount <= 8) {
        DecodeIndexedRow(src, dst, layout.width, bitCount, palette);
    } else if (bitCount == 24) {
        for (int x = 0; x < layout.width; ++x)
            dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
    } else {
        DecodePackedRow(src, dst, layout.width, layout);
    }
}

} // namespace

bool LoadBitmapBytes(const QByteArray& bytes, QImage& image)
{
    image = QImage();
    // Both headers must be present before any field is read.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize)
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (data[0] != 'B' || data[1] != 'M')
        return false;
    Layout layout;
    if (!FindLayout(data + kFileHeaderSize, bytes.size() - kFileHeaderSize, layout))
        return false;

    QImage decoded(layout.width, layout.height, QImage::Format_RGB32);
    // A null image here means the allocation failed.
    if (decoded.isNull())
        return false;
    const std::array<QRgb, 256> palette = ReadPalette(layout);
    for (int y = 0; y < layout.height; ++y) {
        // In a bottom-up file the first stored row is the bottom row of the picture.
        const int row = layout.topDown ? y : layout.height - 1 - y;
        DecodeRow(layout.bits + y * layout.stride, reinterpret_cast<QRgb*>(decoded.scanLine(row)), layout, palette);
    }
    image = std::move(decoded);
    return true;
}

bool LoadBitmapFile(const QString& path, QImage& image)
{
    image = QImage();
    QByteArray bytes;
    // The read is capped at kMaxFileSize. On any failure the image stays null.
    return RegularFile::Read(path, kMaxFileSize, bytes) == RegularFile::Error::None && LoadBitmapBytes(bytes, image);
}
