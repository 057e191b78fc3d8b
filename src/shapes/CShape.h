#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "color/HsvColor.h"
#include "shapes/ShapeCursor.h"
#include "shapes/ShapeStamper.h"

// One glob shape: a small bitmap whose top-left pixel colour is transparent, stamped in the
// shape's current colour. A shape whose file could not be read has no bitmap and draws nothing.
// It holds what the shape is and the colour it is shown in; its stamper stamps it and its
// cursor shows where it will land.
class CShape
{
public:
    // name: the file name without folder (first character = family, third = size digit).
    // bitmap: the file's pixels (any format; kept as RGB32), or a null image.
    CShape(QString name, QImage bitmap);

    const QString& Name() const { return m_name; }
    bool HasBitmap() const { return !m_source.isNull(); }
    int Width() const { return m_source.width(); }
    int Height() const { return m_source.height(); }
    const QImage& Source() const { return m_source; }

    // Builds the stamper, the coloured copy and the cursor once; later calls do nothing and
    // succeed. A shape without a bitmap prepares nothing and succeeds.
    bool Prepare();
    bool IsPrepared() const { return m_prepared; }

    // Stamps the shape in its coloured copy's colour centred on (x, y) into an RGB32 image,
    // clipped to the image, and returns the rectangle covered: (x - w/2, y - h/2, w, h). Empty
    // rectangle, and nothing drawn, without a bitmap or before Prepare.
    QRect Draw(QImage& target, int x, int y) const { return m_stamper.DrawStamp(target, x, y, m_stamp); }
    // Stamps the shape in any colour; built by Prepare.
    const ShapeStamper& Stamper() const { return m_stamper; }
    // The outline cursor; built by Prepare.
    const ShapeCursor& Cursor() const { return m_cursor; }

    // Repaints the coloured copy in hue/saturation/value, keeping the file's shading and
    // leaving grey pixels grey. Does nothing before Prepare. The shape's own colour stays:
    // SetColor changes both.
    void Recolor(int hue, int saturation, int value);

    // The shape's own colour: what the Shapes window shows and new globs are drawn in.
    const HsvColor& Color() const { return m_color; }
    // A new colour, with the coloured copy repainted at once (once the shape is prepared).
    void SetColor(const HsvColor& color);
    // A new colour; the coloured copy follows when the shape is next shown.
    void SetColorLater(const HsvColor& color);
    // A new colour for a shape that is not on show (another size of its family); its copy
    // is repainted when the shape is marked or recoloured.
    void SetColorUnshown(const HsvColor& color) { m_color = color; }
    // The coloured copy is to be repainted in the shape's colour when next shown.
    void MarkRecolorPending() { m_recolorPending = true; }
    bool RecolorPending() const { return m_recolorPending; }
    // Repaints the coloured copy in the shape's own colour if it no longer shows it.
    void RefreshColored();

    // The coloured copy: shape pixels in colour, background pixels black.
    const QImage& Colored() const { return m_colored; }

    bool activeSize = false;    // the one size of its family that the Shapes window shows

private:
    QString m_name;
    QImage m_source;        // file pixels, RGB32
    QImage m_colored;       // RGB32, background pixels black
    ShapeStamp m_stamp;     // the coloured copy as w x h pixels, for stamping
    ShapeStamper m_stamper;
    ShapeCursor m_cursor;
    bool m_prepared = false;
    HsvColor m_color{0, 255, 255};
    bool m_recolorPending = true; // the coloured copy no longer shows the shape's own colour
};
