#include "../SessionFixture.h"
#include "../../MouseStroke.h"

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "view/ReducedPicture.h"
#include "view/ui/CDaubrixView.h"

#include <gtest/gtest.h>

namespace {

int IndexOf(ZoomLevel level)
{
    const auto levels = ViewZoom::Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == level)
            return int(i);
    return -1;
}

// A shown window on a new drawing with no symmetry and no jitter.
struct ZoomedView
{
    ZoomedView(QSize drawing, QSize window)
    {
        f.modes.symmetry.polar = false;
        doc.NewDrawing(drawing.width(), drawing.height());
        view = std::make_unique<CDaubrixView>(
            doc, DrawingTools{f.shapes, f.modes, f.autoChange, f.random, nullptr, &f.oneShot});
        view->resize(window);
        view->show();
        QApplication::processEvents();
    }

    QWidget* Port() const { return view->viewport(); }
    QPoint Scroll() const { return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()}; }
    QPoint LastGlob() const
    {
        const int n = doc.Records().GlobCount();
        return n ? QPoint(doc.Records().GetGlob(n - 1).x, doc.Records().GetGlob(n - 1).y) : QPoint(-1, -1);
    }
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(QPointF(at), Port()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Port(), &event);
        QApplication::processEvents();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), Port()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(Port(), &event);
    }
    void Key(QEvent::Type type, int key, const QString& text = {})
    {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(view.get(), &event);
    }

    SessionFixture f; // for its shapes; the view brings its own session
    CDaubrixDoc doc{f.shapes};
    std::unique_ptr<CDaubrixView> view;
};

// With the scroll bars at 0 a click lays its glob at the drawing pixel under the pointer,
// at every kind of level.
TEST(ZoomedView, AClickLaysItsGlobAtTheDrawingPixelUnderThePointer)
{
    const struct { ZoomLevel level; QPoint click; QPoint glob; } cases[] = {
        {{1, 1}, {30, 20}, {30, 20}},  {{2, 1}, {31, 21}, {15, 10}}, {{3, 1}, {32, 20}, {10, 6}},
        {{8, 1}, {63, 64}, {7, 8}},    {{1, 2}, {30, 20}, {60, 40}}, {{2, 3}, {30, 21}, {45, 31}},
        {{1, 16}, {5, 3}, {80, 48}},
    };
    for (const auto& c : cases) {
        ZoomedView w({400, 300}, {200, 150});
        w.view->ZoomTo(IndexOf(c.level), QPoint(0, 0));
        w.view->horizontalScrollBar()->setValue(0);
        w.view->verticalScrollBar()->setValue(0);
        Stroke(w.Port(), {c.click});
        EXPECT_EQ(w.LastGlob(), c.glob) << c.level.num << "/" << c.level.den;
    }
}

// Ctrl+wheel zooms about the pointer: the drawing pixel under it stays under it, and the
// window then shows each drawing pixel as an exact block.
TEST(ZoomedView, CtrlWheelZoomsAboutThePointer)
{
    ZoomedView w({400, 300}, {200, 150});
    CDaubrixView& view = *w.view;
    const QPoint pointer(123, 77);
    const QPoint under = view.ToDrawing(pointer);
    w.Wheel(pointer, 120, Qt::ControlModifier);
    ASSERT_EQ(view.Zoom().PercentText(), QStringLiteral("200%"));
    EXPECT_EQ(view.ToDrawing(pointer), under);
    w.Wheel(pointer, 120, Qt::ControlModifier);
    EXPECT_EQ(view.Zoom().PercentText(), QStringLiteral("300%"));
    EXPECT_EQ(view.ToDrawing(pointer), under);
    Stroke(w.Port(), {pointer});
    EXPECT_EQ(w.LastGlob(), under);

    const QImage& image = view.Session().Canvas().DrawingImage();
    const QImage shown = w.Port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 180; ++x)
            wrong += shown.pixel(x, y) != image.pixel(view.ToDrawing({x, y}));
    EXPECT_EQ(wrong, 0);

    w.Wheel(pointer, -120, Qt::ControlModifier);
    w.Wheel(pointer, -120, Qt::ControlModifier);
    EXPECT_TRUE(view.Zoom().IsActualSize());
    EXPECT_EQ(view.ToDrawing(pointer), under);
}

// Below 100 % the window shows the area-averaged picture, kept up to date by strokes.
TEST(ZoomedView, AReducedWindowShowsTheAveragedPictureAfterAStroke)
{
    ZoomedView w({400, 300}, {250, 200});
    CDaubrixView& view = *w.view;
    view.ZoomTo(IndexOf({1, 2}), QPoint(0, 0));
    EXPECT_EQ(view.DrawingSize(), QSize(200, 150));
    w.Port()->grab(); // the reduced picture is made before the stroke
    Stroke(w.Port(), {{40, 30}, {60, 40}});
    ASSERT_GT(w.doc.Records().GlobCount(), 0);
    ReducedPicture fresh;
    const QImage expected = fresh.Picture(view.Session().Canvas().DrawingImage(), {1, 2});
    const QImage shown = w.Port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(0, 0, 200, 150), expected);
}

// The wheel scrolls down, Shift+wheel across; the middle button and Space with the left
// button drag the picture and lay no glob.
TEST(ZoomedView, TheWheelAndDragsPanWithoutDrawing)
{
    ZoomedView w({400, 300}, {200, 150});
    w.Wheel({50, 50}, -120, Qt::NoModifier);
    EXPECT_EQ(w.Scroll(), QPoint(0, 48));
    w.Wheel({50, 50}, -120, Qt::ShiftModifier);
    EXPECT_EQ(w.Scroll(), QPoint(48, 48));

    w.Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
    w.Mouse(QEvent::MouseMove, {80, 90}, Qt::NoButton, Qt::MiddleButton);
    w.Mouse(QEvent::MouseButtonRelease, {80, 90}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(w.Scroll(), QPoint(68, 58));

    w.Key(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
    w.Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    w.Mouse(QEvent::MouseMove, {110, 120}, Qt::NoButton, Qt::LeftButton);
    w.Mouse(QEvent::MouseButtonRelease, {110, 120}, Qt::LeftButton, Qt::NoButton);
    w.Key(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(w.Scroll(), QPoint(58, 38));
    EXPECT_EQ(w.doc.Records().GlobCount(), 0);

    Stroke(w.Port(), {{10, 10}}); // Space let go: the left button draws again
    EXPECT_EQ(w.doc.Records().GlobCount(), 1);
}
} // namespace

namespace {
// At 300 % Move Center takes the drawing pixel under the click, and the Lines rubber band
// runs between the middles of its ends' blocks.
TEST(ZoomedView, MoveCenterAndTheRubberBandUseDrawingPixelsAtAnyZoom)
{
    ZoomedView w({400, 300}, {200, 150});
    CDaubrixView& view = *w.view;
    view.ZoomTo(IndexOf({3, 1}), QPoint(0, 0));
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    w.f.oneShot.moveCentre = true;
    Stroke(w.Port(), {{62, 41}});
    EXPECT_EQ(view.Session().Centre(), QPoint(20, 13));
    EXPECT_EQ(view.ToWindow(QPoint(20, 13)), QPoint(61, 40)); // where the pointer warps to

    w.f.modes.lines = true;
    Stroke(w.Port(), {{31, 31}}); // the anchor: drawing pixel (10, 10)
    w.Mouse(QEvent::MouseMove, {151, 31}, Qt::NoButton, Qt::NoButton); // towards (50, 10)
    QApplication::processEvents();
    const QImage shown = w.Port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& image = view.Session().Canvas().DrawingImage();
    const QRgb paper = image.pixel(30, 10);
    EXPECT_EQ(shown.pixel(91, 31), paper ^ 0x00ffffffu) << "the band is not on the row of the blocks' middles";
    EXPECT_EQ(shown.pixel(91, 30), paper);
    EXPECT_EQ(shown.pixel(91, 32), paper);
}
} // namespace
