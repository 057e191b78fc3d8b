#pragma once

// Print-work JPEGs (cyan, magenta, yellow, black) as the tests and the fuzz seeds need them:
// the library writes them, the program only reads them.

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace fixtures {

enum class InkJpegKind
{
    PlainCmyk,    // ink values, no Adobe marker
    AdobeCmyk,    // 255 - ink, with the Adobe marker, as Photoshop writes
    AdobeYcck,    // the same inverted ink, stored as YCCK
};

// The ink that prints the colour: black takes what the three colours share.
inline void InkOf(QRgb colour, unsigned char ink[4])
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    const int most = std::max({r, g, b});
    ink[3] = static_cast<unsigned char>(255 - most);
    ink[0] = ink[1] = ink[2] = 0;
    if (most == 0)
        return;
    ink[0] = static_cast<unsigned char>(255 - 255 * r / most);
    ink[1] = static_cast<unsigned char>(255 - 255 * g / most);
    ink[2] = static_cast<unsigned char>(255 - 255 * b / most);
}

inline QByteArray InkJpegOf(const QImage& picture, InkJpegKind kind, int quality = 100)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, kind == InkJpegKind::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    info.write_Adobe_marker = kind == InkJpegKind::PlainCmyk ? FALSE : TRUE;
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(picture.width()) * 4);
    const unsigned char flip = kind == InkJpegKind::PlainCmyk ? 0 : 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            InkOf(picture.pixel(x, y), &row[size_t(x) * 4]);
            for (int k = 0; k < 4; ++k)
                row[size_t(x) * 4 + size_t(k)] ^= flip;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace fixtures
