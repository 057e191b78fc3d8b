#include "imaging/PictureOverPaper.h"

#include <algorithm>

namespace {

// Premultiplied colour already holds colour x alpha; the paper fills what alpha leaves.
inline int Over(int premultiplied, int paper, int clear)
{
    return std::min(255, premultiplied + (paper * clear + 127) / 255);
}

} // namespace

QImage PictureOverPaper(const QImage& picture, QRgb paper)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    const int pr = qRed(paper), pg = qGreen(paper), pb = qBlue(paper);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = row[x];
            const int clear = 255 - qAlpha(p);
            row[x] = qRgb(Over(qRed(p), pr, clear), Over(qGreen(p), pg, clear), Over(qBlue(p), pb, clear));
        }
    }
    // Every pixel is opaque now: the same bytes read as RGB32.
    out.reinterpretAsFormat(QImage::Format_RGB32);
    return out;
}
