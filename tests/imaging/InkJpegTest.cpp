#include "app/ImageErrorMessages.h"
#include "imaging/CmykPixels.h"
#include "imaging/JpegFile.h"
#include "InkJpeg.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// The light an ink leaves, both ways the files store it: white paper, the three primaries
// of the inks, black ink alone and a mix with black on top.
TEST(CmykPixels, InkBecomesTheLightItLeaves)
{
    struct Case
    {
        unsigned char c, m, y, k;
        QRgb light;
    };
    const Case cases[] = {
        {0, 0, 0, 0, qRgb(255, 255, 255)},     {255, 0, 0, 0, qRgb(0, 255, 255)},
        {0, 255, 0, 0, qRgb(255, 0, 255)},     {0, 0, 255, 0, qRgb(255, 255, 0)},
        {0, 0, 0, 255, qRgb(0, 0, 0)},         {0, 255, 255, 0, qRgb(255, 0, 0)},
        {0, 0, 0, 128, qRgb(127, 127, 127)},   {51, 102, 153, 51, qRgb(163, 122, 82)},
    };
    for (const Case& c : cases) {
        for (const bool inverted : {false, true}) {
            const unsigned char flip = inverted ? 255 : 0;
            uchar row[8] = {uchar(c.c ^ flip), uchar(c.m ^ flip), uchar(c.y ^ flip), uchar(c.k ^ flip),
                            uchar(c.c ^ flip), uchar(c.m ^ flip), uchar(c.y ^ flip), uchar(c.k ^ flip)};
            CmykRowToRgb32(row, 2, inverted);
            const QRgb* pixels = reinterpret_cast<const QRgb*>(row);
            EXPECT_EQ(pixels[0], c.light) << int(c.c) << "," << int(c.m) << "," << int(c.y) << ","
                                          << int(c.k) << (inverted ? " inverted" : "");
            EXPECT_EQ(pixels[1], c.light);
        }
    }
}

// Print-work JPEGs of every kind read with their true colours, the picture the right way up.
TEST(InkJpeg, CmykAndYcckPicturesReadAsTheirColours)
{
    const QImage original = QuadrantImage();
    for (const InkJpegKind kind : {InkJpegKind::PlainCmyk, InkJpegKind::AdobeCmyk, InkJpegKind::AdobeYcck}) {
        QImage read;
        const ImageStatus status = DecodeJpeg(InkJpegOf(original, kind), read);
        ASSERT_TRUE(status.ok()) << int(kind) << " " << ImageErrorMessage(status).text.toStdString();
        EXPECT_EQ(read.format(), QImage::Format_RGB32);
        ASSERT_EQ(read.size(), original.size());
        for (const QPoint inner : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 13), QPoint(13, 13)})
            EXPECT_LE(ColourDistance(read.pixel(inner), original.pixel(inner)), 6)
                << int(kind) << " at " << inner.x() << "," << inner.y();
        EXPECT_EQ(qAlpha(read.pixel(0, 0)), 255);
    }
}

} // namespace
