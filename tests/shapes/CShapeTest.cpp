/*
 * Tests CShape by comparing its coloured copy, recolouring, drawing and cursor with per-pixel
 * rules restated in this file. Each test builds a shape from an image and calls Prepare before it
 * reads Colored(), Draw or Cursor(). ReferenceDraw and ReferenceRecolor compute the expected
 * images independently, so whole images can be compared for many positions and colours. In both
 * references, the colour of source pixel (0, 0) is what counts as background.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <climits>

#include "color/ColorConversion.h"
#include "shapes/BitmapFile.h"
#include "shapes/CShape.h"

namespace {

// The references take the background from pixel (0, 0), so a colour is background here only
// because the corner holds it.
const QRgb kBackground = qRgb(0, 128, 128);
// Distinct from every shape colour, so any target pixel a draw leaves alone still reads as this
// value.
const QRgb kCanvas = qRgb(200, 190, 180);

// A 9 x 7 shape: a filled rectangle inset by one pixel, with a hole of background colour
// in the middle and a grey and a white highlight.
QImage NineBySeven()
{
    QImage image(9, 7, QImage::Format_RGB32);
    image.fill(kBackground);
    for (int y = 1; y < 6; ++y) {
        for (int x = 1; x < 8; ++x)
            image.setPixel(x, y, qRgb(40 + 20 * x, 10, 5 * y));
    }
    // The centre pixel, made background so the drawn shape has a hole where the canvas shows
    // through.
    image.setPixel(4, 3, kBackground);
    image.setPixel(2, 2, qRgb(255, 255, 255));
    image.setPixel(3, 2, qRgb(128, 128, 128));
    return image;
}

// What the mask and colour copy do to one target pixel: AND the mask, XOR the colour.
QImage ReferenceDraw(QImage target, const CShape& shape, int x, int y)
{
    // Integer halves centre the shape on the point: a width of 9 gives 4, so a draw at x = 10
    // starts at column 6. The 64-bit arithmetic keeps positions near INT_MIN and INT_MAX from
    // overflowing.
    const qint64 left = qint64(x) - shape.Width() / 2;
    const qint64 top = qint64(y) - shape.Height() / 2;
    const QRgb background = shape.Source().pixel(0, 0);
    for (int sy = 0; sy < shape.Height(); ++sy) {
        for (int sx = 0; sx < shape.Width(); ++sx) {
            // Source pixels that land outside the target are clipped one by one.
            if (left + sx < 0 || top + sy < 0 || left + sx >= target.width() || top + sy >= target.height())
                continue;
            const QPoint p(int(left + sx), int(top + sy));
            // Background keeps the whole target pixel. A shape pixel keeps only the top byte
            // before the XOR, so canvas and colour (60, 10, 5) give exactly (60, 10, 5).
            const QRgb mask = shape.Source().pixel(sx, sy) == background ? 0xFFFFFFFFu : 0xFF000000u;
            target.setPixel(p, (target.pixel(p) & mask) ^ (shape.Colored().pixel(sx, sy) & 0xFFFFFF));
        }
    }
    return target;
}

// Default 40 x 30 canvas, large enough to hold the whole 9 x 7 shape with room to spare.
QImage Canvas(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kCanvas);
    return image;
}

TEST(CShapeTest, GlobCoversItsRectangleAndKeepsBackgroundPixels)
{
    CShape shape(QStringLiteral("a_1.bmp"), NineBySeven());
    ASSERT_TRUE(shape.Prepare());
    QImage target = Canvas();
    // Centred at (10, 10), the top-left is (10 - 4, 10 - 3) = (6, 7), so source pixel (1, 1) lands
    // on (7, 8) and the white at (2, 2) lands on (8, 9).
    const QRect covered = shape.Draw(target, 10, 10);
    EXPECT_EQ(covered, QRect(QPoint(6, 7), QPoint(14, 13))); // (6, 7) up to, not including, (15, 14)
    EXPECT_EQ(target.pixel(6, 7), kCanvas);                   // file background
    EXPECT_EQ(target.pixel(7, 8), qRgb(60, 10, 5));
    EXPECT_EQ(target.pixel(10, 10), kCanvas);                 // inner pixel of the background colour
    EXPECT_EQ(target.pixel(8, 9), qRgb(255, 255, 255));
    EXPECT_EQ(target, ReferenceDraw(Canvas(), shape, 10, 10));
}

TEST(CShapeTest, RecolouredGlobsInsideAndAcrossTheImageEdge)
{
    CShape shape(QStringLiteral("a_1.bmp"), NineBySeven());
    ASSERT_TRUE(shape.Prepare());
    shape.Recolor(200, 180, 230);
    // Positions fully inside, on corners, partly over each edge, entirely off the canvas, and at
    // the int limits.
    const QPoint places[] = {{20, 15}, {4, 3}, {35, 26}, {0, 0}, {-3, -2}, {39, 29}, {42, 5}, {20, -4}, {20, 33}, {-19, 15}, {-100, -100}, {5000, 7}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    for (const QPoint& p : places) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        QImage target = Canvas();
        const QRect covered = shape.Draw(target, p.x(), p.y());
        // The rectangle keeps the shape's full size even when the draw is clipped or lands
        // entirely off the canvas.
        EXPECT_EQ(covered.size(), QSize(9, 7));
        EXPECT_EQ(target, ReferenceDraw(Canvas(), shape, p.x(), p.y()));
    }
}

TEST(CShapeTest, ShapeWithoutBitmapOrPreparationDrawsNothing)
{
    CShape empty(QStringLiteral("z_1.bmp"), QImage());
    // A shape with a null bitmap still prepares successfully, but it never covers anything.
    EXPECT_TRUE(empty.Prepare());
    empty.Recolor(10, 20, 30);
    QImage target = Canvas();
    EXPECT_TRUE(empty.Draw(target, 10, 10).isEmpty());

    CShape unprepared(QStringLiteral("a_1.bmp"), NineBySeven());
    unprepared.Recolor(10, 20, 30);
    // Recolor alone does not make a shape drawable: without Prepare, Draw returns an empty
    // rectangle.
    EXPECT_TRUE(unprepared.Draw(target, 10, 10).isEmpty());
    // Neither the empty shape nor the unprepared one touched a single target pixel.
    EXPECT_EQ(target, Canvas());
}

TEST(CShapeTest, ColouredCopyIsTheFileOnBlack)
{
    CShape shape(QStringLiteral("a_1.bmp"), NineBySeven());
    ASSERT_TRUE(shape.Prepare());
    // Preparing a second time must leave the coloured copy exactly as the first call made it.
    ASSERT_TRUE(shape.Prepare()); // a second call changes nothing
    const QImage source = NineBySeven();
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QRgb expected = source.pixel(x, y) == kBackground ? qRgb(0, 0, 0) : source.pixel(x, y);
            EXPECT_EQ(shape.Colored().pixel(x, y), expected) << x << "," << y;
        }
    }
}

// The recolouring rule, pixel by pixel, as the user-visible behaviour is defined.
QImage ReferenceRecolor(const QImage& source, int hue, int saturation, int value)
{
    // The value and saturation arguments are both scaled by the same constant before they are
    // used.
    const float sFactor = float(saturation) * 0.003921569f;
    const float vFactor = float(value) * 0.003921569f;
    const QRgb background = source.pixel(0, 0);
    QImage out(source.size(), QImage::Format_RGB32);
    // Background pixels are skipped below, so they keep this black fill, as in the prepared copy.
    out.fill(qRgb(0, 0, 0));
    for (int i = 0; i < source.width(); ++i) {
        for (int j = 0; j < source.height(); ++j) {
            const QRgb p = source.pixel(i, j);
            if (p == background)
                continue;
            const HsvFractions f = RgbToHsv(qRed(p), qGreen(p), qBlue(p));
            // Hue is replaced outright and saturation is scaled. Value blends towards the scaled
            // value in proportion to the pixel's own saturation, so a grey (saturation 0) keeps
            // saturation 0 and its original value for any arguments.
            const RgbColor c = HsvToRgb(hue, sFactor * f.saturation, (vFactor * f.saturation + (1 - f.saturation)) * f.value);
            out.setPixel(i, j, qRgb(RgbRed(c), RgbGreen(c), RgbBlue(c)));
        }
    }
    return out;
}

// Loads every readable .bmp in the shapes folder beside the executable, then adds NineBySeven. The
// returned pointers stay valid only while keep holds the shapes.
std::vector<CShape*> ProgramShapes(std::vector<std::unique_ptr<CShape>>& keep)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/shapes"));
    std::vector<CShape*> shapes;
    for (const QString& name : folder.entryList({QStringLiteral("*.bmp")})) {
        QImage image;
        // Files the loader rejects are skipped rather than failing the test.
        if (!LoadBitmapFile(folder.filePath(name), image))
            continue;
        keep.push_back(std::make_unique<CShape>(name, image));
        shapes.push_back(keep.back().get());
    }
    keep.push_back(std::make_unique<CShape>(QStringLiteral("a_1.bmp"), NineBySeven()));
    shapes.push_back(keep.back().get());
    return shapes;
}

TEST(CShapeTest, RecolorMatchesThePerPixelRuleForManyColours)
{
    std::vector<std::unique_ptr<CShape>> keep;
    const std::vector<CShape*> shapes = ProgramShapes(keep);
    // Requires at least 29 loadable bitmaps besides the built-in shape.
    ASSERT_GE(shapes.size(), 30u);
    for (CShape* shape : shapes) {
        ASSERT_TRUE(shape->Prepare());
        for (int k = 0; k < 150; ++k) {
            // For example, k = 10 gives hue 370 % 361 = 9, saturation 1010 % 256 = 242 and value
            // 530 % 256 = 18.
            const int hue = k * 37 % 361;
            const int saturation = k * 101 % 256;
            const int value = k * 53 % 256;
            shape->Recolor(hue, saturation, value);
            ASSERT_EQ(shape->Colored(), ReferenceRecolor(shape->Source(), hue, saturation, value))
                << shape->Name().toStdString() << " " << hue << "/" << saturation << "/" << value;
        }
    }
}

// The largest channel, on the same 0 to 255 scale as a pixel's value.
int Brightness(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }
bool IsGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

TEST(CShapeTest, RecolorKeepsShadingAndLeavesGreysGrey)
{
    CShape shape(QStringLiteral("a_1.bmp"), NineBySeven());
    ASSERT_TRUE(shape.Prepare());
    const QImage source = NineBySeven();
    // Runs a check on each non-background source pixel, paired with its recoloured pixel.
    auto eachShapePixel = [&](auto check) {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                if (source.pixel(x, y) != kBackground)
                    check(source.pixel(x, y), shape.Colored().pixel(x, y));
    };

    // Both this call and the next pass value 255, the case in which brightness is expected to stay
    // within one step of the file.
    shape.Recolor(120, 0, 255); // saturation 0: every pixel grey, at its own brightness
    eachShapePixel([](QRgb from, QRgb to) {
        EXPECT_TRUE(IsGrey(to));
        EXPECT_NEAR(Brightness(to), Brightness(from), 1);
    });

    shape.Recolor(240, 255, 255); // value 255: brightness as in the file
    eachShapePixel([](QRgb from, QRgb to) { EXPECT_NEAR(Brightness(to), Brightness(from), 1); });

    // The white and grey pixels have saturation 0, so the recolouring rule gives them their own
    // value and no colour, whatever the arguments.
    shape.Recolor(60, 200, 90); // greys and white stay exactly as drawn
    EXPECT_EQ(shape.Colored().pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_TRUE(IsGrey(shape.Colored().pixel(3, 2)));
    EXPECT_NEAR(qRed(shape.Colored().pixel(3, 2)), 128, 1);
    EXPECT_EQ(shape.Colored().pixel(0, 0), qRgb(0, 0, 0));
    // The centre hole is background, so it stays black like the corner.
    EXPECT_EQ(shape.Colored().pixel(4, 3), qRgb(0, 0, 0));
}

// Cursor pixel kinds: transparent, white outline, black outline.
enum class Ink { Clear, White, Black };

Ink InkAt(const CShape& shape, int x, int y)
{
    // Mask index 0 marks a transparent pixel. Otherwise, image index 1 is black and any other
    // index is white.
    if (shape.Cursor().Mask().pixelIndex(x, y) == 0)
        return Ink::Clear;
    return shape.Cursor().Image().pixelIndex(x, y) == 1 ? Ink::Black : Ink::White;
}

TEST(CShapeTest, CursorOutlinesTheShapeInWhiteThenBlack)
{
    QImage dot(3, 2, QImage::Format_RGB32); // one shape pixel at (1, 1)
    dot.fill(kBackground);
    dot.setPixel(1, 1, qRgb(255, 0, 0));
    CShape shape(QStringLiteral("a_0.bmp"), dot);
    ASSERT_TRUE(shape.Prepare());
    ASSERT_EQ(shape.Cursor().Image().size(), QSize(32, 32));
    ASSERT_EQ(shape.Cursor().Mask().format(), QImage::Format_Mono);
    // The shape's top-left sits at (2, 2), and the hot spot adds half the size, as Draw centres: 2
    // + 3 / 2 = 3 and 2 + 2 / 2 = 3.
    EXPECT_EQ(shape.Cursor().HotSpot(), QPoint(3, 3));

    const QPoint at(3, 3); // the shape pixel, placed with the shape's top-left at (2, 2)
    // Shape pixels themselves stay transparent; only the ring around them is inked.
    EXPECT_EQ(InkAt(shape, at.x(), at.y()), Ink::Clear);
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        EXPECT_EQ(InkAt(shape, at.x() + d.x(), at.y() + d.y()), Ink::White);
        EXPECT_EQ(InkAt(shape, at.x() + 2 * d.x(), at.y() + 2 * d.y()), Ink::Black);
        EXPECT_EQ(InkAt(shape, at.x() + 3 * d.x(), at.y() + 3 * d.y()), Ink::Clear);
    }
    EXPECT_EQ(InkAt(shape, 4, 4), Ink::Clear); // the outline follows the axes only
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            drawn += InkAt(shape, x, y) != Ink::Clear;
    // Four white and four black pixels, one of each per axis direction, and nothing else.
    EXPECT_EQ(drawn, 8);
}

TEST(CShapeTest, CursorOfALargeShapeIsClippedAndKeepsItsHotSpotInside)
{
    QImage big(40, 36, QImage::Format_RGB32);
    big.fill(qRgb(255, 0, 0));
    big.setPixel(0, 0, kBackground);
    CShape shape(QStringLiteral("a_2.bmp"), big);
    ASSERT_TRUE(shape.Prepare());
    // The same rule as for the dot: 2 + 40 / 2 = 22 and 2 + 36 / 2 = 20.
    EXPECT_EQ(shape.Cursor().HotSpot(), QPoint(22, 20));
    // Inside the shape, so the pixel is transparent even though the shape runs past the cursor's
    // edge.
    EXPECT_EQ(InkAt(shape, 31, 31), Ink::Clear);
    // The shape's first column lands on x = 2, so x = 1 is the white ring and x = 0 the black one.
    EXPECT_EQ(InkAt(shape, 1, 5), Ink::White);
    EXPECT_EQ(InkAt(shape, 0, 5), Ink::Black);

    QImage huge(100, 100, QImage::Format_RGB32);
    huge.fill(qRgb(255, 0, 0));
    CShape hugeShape(QStringLiteral("a_2.bmp"), huge); // all background: an empty stamp
    ASSERT_TRUE(hugeShape.Prepare());
    // Here 2 + 100 / 2 = 52 would fall outside the 32-pixel cursor; the expected hot spot is 31,
    // its last pixel.
    EXPECT_EQ(hugeShape.Cursor().HotSpot(), QPoint(31, 31));
}

} // namespace
