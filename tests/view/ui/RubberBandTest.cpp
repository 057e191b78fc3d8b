#include "../SessionFixture.h"
#include "../../MouseStroke.h"

#include <QApplication>
#include <QPalette>

#include "view/ui/CDaubrixView.h"

#include <gtest/gtest.h>

// A window larger than its drawing (maximised) shows the workspace colour around it; the
// Lines rubber band, like the globs, stays on the drawing.
TEST(RubberBand, StaysOnTheDrawingInAWindowLargerThanIt)
{
    SessionFixture f;
    CDaubrixDoc doc{f.shapes};
    doc.NewDrawing(120, 100);
    f.modes.lines = true;
    f.modes.symmetry.polar = false;
    CDaubrixView view(doc, DrawingTools{f.shapes, f.modes, f.autoChange, f.random, nullptr, &f.oneShot});
    view.resize(300, 200);
    view.SetDrawingOffset(QPoint(-90, -50)); // centred, as the maximised window does it
    view.show();
    QApplication::processEvents();
    QWidget* port = view.viewport();
    const QRect drawing(view.ToWindow(QPoint(0, 0)), view.DrawingSize());

    // A click sets the line's start; the pointer then moves far out onto the workspace.
    Stroke(port, {view.ToWindow(QPoint(50, 40))});
    SendStrokeEvent(port, QEvent::MouseMove, QPoint(290, 190), Qt::NoButton);
    SendStrokeEvent(port, QEvent::MouseMove, QPoint(10, 195), Qt::NoButton);
    QApplication::processEvents();
    ASSERT_TRUE(view.Session().Strokes().RubberBandVisible());

    const QImage shown = port->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb workspace = shown.pixel(299, 0);
    int onWorkspace = 0;
    int onDrawing = 0;
    const QImage& picture = view.Session().Canvas().DrawingImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint at(x, y);
            if (!drawing.contains(at))
                onWorkspace += shown.pixel(at) != workspace;
            else
                onDrawing += shown.pixel(at) != picture.pixel(at - drawing.topLeft());
        }
    EXPECT_EQ(onWorkspace, 0) << "band pixels on the workspace";
    EXPECT_GT(onDrawing, 0) << "no band on the drawing";
}
