#include "imaging/CmykPixels.h"

namespace {

// Light left by an ink and the black on top of it, both as "how much paper shows" (0..255).
inline int Light(int paper, int paperUnderBlack)
{
    return (paper * paperUnderBlack + 127) / 255;
}

} // namespace

void CmykRowToRgb32(uchar* row, int width, bool inverted)
{
    const int flip = inverted ? 0 : 255;
    for (int x = 0; x < width; ++x) {
        uchar* p = row + 4 * x;
        const int c = p[0] ^ flip; // ^ 255 is 255 - ink for a byte
        const int m = p[1] ^ flip;
        const int y = p[2] ^ flip;
        const int k = p[3] ^ flip;
        *reinterpret_cast<QRgb*>(p) = qRgb(Light(c, k), Light(m, k), Light(y, k));
    }
}
