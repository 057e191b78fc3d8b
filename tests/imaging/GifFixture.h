#pragma once

// GIF pictures for the tests: Qt reads GIF but does not write it, so the tests write their
// own, uncompressed (every pixel one 9-bit code, a clear code often enough that the code
// size never grows).

#include <QByteArray>
#include <QImage>
#include <QList>

namespace fixtures {

class GifBits
{
public:
    void Put(int code)
    {
        m_pending |= unsigned(code) << m_count;
        m_count += 9;
        while (m_count >= 8) {
            m_bytes.append(char(m_pending & 0xFF));
            m_pending >>= 8;
            m_count -= 8;
        }
    }
    QByteArray Finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_pending & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    unsigned m_pending = 0;
    int m_count = 0;
};

inline void PutLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8 & 0xFF));
}

// Up to 255 colours; fully clear pixels become the clear colour (index 255).
inline QByteArray GifOf(const QImage& image)
{
    QList<QRgb> palette;
    QList<int> indices;
    bool anyClear = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) {
                indices << 255;
                anyClear = true;
                continue;
            }
            const QRgb opaque = p | 0xFF000000;
            qsizetype at = palette.indexOf(opaque);
            if (at < 0) {
                at = palette.size();
                palette << opaque;
            }
            indices << int(at);
        }
    }
    QByteArray out("GIF89a");
    PutLe16(out, image.width());
    PutLe16(out, image.height());
    out.append(char(0xF7)).append('\0').append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    if (anyClear)
        out.append(QByteArray("\x21\xF9\x04\x01\x00\x00\xFF\x00", 8));
    out.append(char(0x2C));
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, image.width());
    PutLe16(out, image.height());
    out.append('\0');
    out.append(char(8)); // the smallest code size: codes start at 9 bits
    GifBits bits;
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 100 == 0)
            bits.Put(256);
        bits.Put(indices[i]);
    }
    bits.Put(257);
    const QByteArray data = bits.Finish();
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    out.append('\0').append(char(0x3B));
    return out;
}

} // namespace fixtures
