/*
 * Picks the drawing window's pointer in a fixed order (move-centre, sampling, pattern mode, arrow,
 * then the current shape) and builds a cursor only when that pick changed since the last call, or,
 * for a shape, when the zoom block changed.
 */
#include "view/ui/ViewCursors.h"

#include <QBitmap>
#include <QPixmap>

#include "shapes/ShapeTable.h"
#include "view/CursorArt.h"
#include "edit/DrawingModes.h"
#include "edit/DrawingTools.h"
#include "edit/OneShotModes.h"
#include "view/ZoomedCursor.h"

namespace {

// Mode cursors are numbered below the shapes' indices.
constexpr int kMoveCentre = -5;
constexpr int kSample = -4;
constexpr int kPattern = -3;
constexpr int kArrow = -1;

int Choice(const DrawingTools& tools)
{
    if (tools.oneShot && tools.oneShot->moveCentre)
        return kMoveCentre;
    if (tools.oneShot && (tools.oneShot->sampleColour || tools.oneShot->sampleShape))
        return kSample;
    if (tools.modes.patternMode)
        return kPattern;
    // With no shapes, or when the current shape's cursor image is null, the pointer falls back to
    // the arrow.
    if (tools.shapes.Count() == 0 || tools.shapes.Current().Cursor().Image().isNull())
        return kArrow;
    return tools.shapes.CurrentIndex();
}

QCursor ModeCursorFor(ModeCursor which)
{
    const CursorPicture picture = PaintModeCursor(which);
    return QCursor(QPixmap::fromImage(picture.image), picture.hotSpot.x(), picture.hotSpot.y());
}

QCursor CursorFor(const DrawingTools& tools, int choice, int block)
{
    switch (choice) {
    case kMoveCentre: return ModeCursorFor(ModeCursor::MoveCentre);
    case kSample: return ModeCursorFor(ModeCursor::Sample);
    case kPattern: return ModeCursorFor(ModeCursor::Pattern);
    case kArrow: return QCursor(Qt::ArrowCursor);
    default: break;
    }
    const CShape& shape = tools.shapes.Shape(choice);
    // The shape's image and mask are grown by block, as the drawing is shown.
    const ZoomedCursor c = ZoomedCursor::Grow(shape.Cursor().Image(), shape.Cursor().Mask(), shape.Cursor().HotSpot(), block);
    return QCursor(QBitmap::fromImage(c.image), QBitmap::fromImage(c.mask), c.hotSpot.x(), c.hotSpot.y());
}

} // namespace

bool ViewCursors::Changed(const DrawingTools& tools, int block, QCursor& cursor)
{
    const int choice = Choice(tools);
    // Mode cursors are negative and do not depend on block, so only a shape's cursor is built
    // again for a new zoom; the starting -2 is none of the mode numbers.
    if (choice == m_lastChoice && (choice < 0 || block == m_lastBlock))
        return false;
    m_lastChoice = choice;
    m_lastBlock = block;
    cursor = CursorFor(tools, choice, block);
    return true;
}
