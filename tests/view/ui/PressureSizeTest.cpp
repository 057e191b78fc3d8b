#include "../SessionFixture.h"
#include "../../MouseStroke.h"

#include <QApplication>
#include <QPointingDevice>
#include <QTabletEvent>

#include "edit/PressureSizing.h"
#include "view/ui/CDaubrixView.h"

#include <gtest/gtest.h>

namespace {

// A family "p" in three sizes (crosses 3, 5 and 7 pixels wide), each with a colour of its own,
// a family "q" with only small and large, and a family "r" with only a medium.
struct SizedShapes
{
    SizedShapes()
    {
        std::vector<std::unique_ptr<CShape>> list;
        for (const auto& [name, side] : {std::pair{"p_0.bmp", 3}, {"p_1.bmp", 5}, {"p_2.bmp", 7}, {"q_0.bmp", 3},
                                         {"q_2.bmp", 7}, {"r_1.bmp", 5}}) {
            QImage bitmap(side, side, QImage::Format_RGB32);
            bitmap.fill(Qt::white); // a red cross on the see-through white
            for (int k = 0; k < side; ++k) {
                bitmap.setPixel(k, side / 2, qRgb(255, 0, 0));
                bitmap.setPixel(side / 2, k, qRgb(255, 0, 0));
            }
            list.push_back(std::make_unique<CShape>(QString::fromLatin1(name), bitmap));
        }
        shapes.Adopt(std::move(list));
        shapes.PrepareAll();
        shapes.Shape(0).SetColor(HsvColor{120, 255, 255}); // green small
        shapes.Shape(1).SetColor(HsvColor{0, 255, 255});   // red medium, the current shape
        shapes.Shape(2).SetColor(HsvColor{240, 255, 255}); // blue large
        shapes.SetCurrentIndex(1);
        modes.jitter = false;
        modes.symmetry.polar = false;
        modes.pressureSetsSize = true;
        doc.NewDrawing(200, 100);
    }

    // A drawing window on the drawing, shown at the drawing's size.
    CDaubrixView& ShownView()
    {
        view = std::make_unique<CDaubrixView>(doc, DrawingTools{shapes, modes, autoChange, random, nullptr, &oneShot});
        view->resize(200, 100);
        view->show();
        QApplication::processEvents();
        return *view;
    }

    ShapeTable shapes;
    DrawingModes modes;
    AutoChangeState autoChange;
    RandomGenerator random{7};
    OneShotModes oneShot;
    CDaubrixDoc doc{shapes};
    std::unique_ptr<CDaubrixView> view;
};

TEST(PressureSizing, PressurePicksASizeOfTheCurrentFamily)
{
    SizedShapes s;
    struct Case { int current; float pressure; int shape; };
    for (const Case c : {Case{1, 0.0f, 0}, {1, 0.32f, 0}, {1, 0.34f, 1}, {1, 0.66f, 1}, {1, 0.67f, 2}, {1, 1.0f, 2},
                         {1, 7.0f, 2}, {0, 0.9f, 2}, {3, 0.49f, 3}, {3, 0.5f, 4}, {4, 0.1f, 3}, {5, 0.0f, 5},
                         {5, 1.0f, 5}}) {
        s.shapes.SetCurrentIndex(c.current);
        EXPECT_EQ(PressureSizing::ShapeFor(s.shapes, c.pressure), c.shape) << c.current << " " << c.pressure;
    }
}

// The glob's shape index and the colour of its centre pixel, read from the drawing.
std::vector<std::pair<int, QRgb>> Globs(const CDaubrixDoc& doc, const QImage& image)
{
    std::vector<std::pair<int, QRgb>> globs;
    for (const CGlob& g : doc.Records().Globs())
        globs.emplace_back(g.shape, image.pixel(g.x, g.y));
    return globs;
}

void Send(QWidget* port, QEvent::Type type, QPointF at, float pressure, Qt::MouseButtons buttons)
{
    QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), at, port->mapToGlobal(at), pressure, 0, 0,
                       0, 0, 0, Qt::NoModifier, Qt::LeftButton, buttons);
    QApplication::sendEvent(port, &event);
}

TEST(PressureSizing, APenStrokeLaysEachGlobInTheSizeOfItsPressureAndTheCurrentColour)
{
    SizedShapes s;
    CDaubrixView& view = s.ShownView();
    QWidget* port = view.viewport();
    Send(port, QEvent::TabletPress, {20, 20}, 0.9f, Qt::LeftButton);
    Send(port, QEvent::TabletMove, {50, 20}, 0.1f, Qt::LeftButton);
    Send(port, QEvent::TabletMove, {80, 20}, 0.5f, Qt::LeftButton);
    Send(port, QEvent::TabletMove, {110, 20}, 0.2f, Qt::LeftButton);
    Send(port, QEvent::TabletRelease, {110, 20}, 0.0f, Qt::NoButton);
    view.Refresh();

    const QRgb red = qRgb(255, 0, 0);
    const std::vector<std::pair<int, QRgb>> expected = {{2, red}, {0, red}, {1, red}, {0, red}};
    EXPECT_EQ(Globs(s.doc, view.Session().Canvas().DrawingImage()), expected);
    EXPECT_EQ(s.doc.Records().CurrentSections().count, 1);
    EXPECT_EQ(s.shapes.CurrentIndex(), 1) << "the current shape stays";
    EXPECT_EQ(s.shapes.Shape(0).Color(), (HsvColor{120, 255, 255})) << "the sizes keep their own colours";
    // The records are ordinary: a replay from scratch draws the same picture.
    EXPECT_EQ(view.Session().Canvas().DrawingImage(), view.Session().Canvas().RenderAll());

    // The mouse, and a pen with the setting off, draw with the current shape only.
    Stroke(port, {{20, 60}, {50, 60}});
    s.modes.pressureSetsSize = false;
    Send(port, QEvent::TabletPress, {80, 60}, 0.9f, Qt::LeftButton);
    Send(port, QEvent::TabletRelease, {80, 60}, 0.0f, Qt::NoButton);
    view.Refresh();
    ASSERT_EQ(s.doc.Records().GlobCount(), 7);
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ(s.doc.Records().GetGlob(i).shape, 1) << i;
    EXPECT_EQ(view.Session().Canvas().DrawingImage(), view.Session().Canvas().RenderAll());
}

TEST(PressureSizing, TheColourDriftReachesEverySize)
{
    SizedShapes s;
    s.autoChange.Channel(AutoChannel::Hue).mode = AutoUp;
    s.autoChange.Channel(AutoChannel::Hue).speed = 10;
    s.autoChange.StartAutoChange(AutoChannel::Hue, s.shapes.Current().Color(), s.random);
    CDaubrixView& view = s.ShownView();
    QWidget* port = view.viewport();
    Send(port, QEvent::TabletPress, {10, 20}, 0.1f, Qt::LeftButton);
    for (int x = 14; x < 190; x += 4)
        Send(port, QEvent::TabletMove, {double(x), double(20 + (x / 4) % 3 * 20)}, x % 3 / 3.0f + 0.1f, Qt::LeftButton);
    Send(port, QEvent::TabletRelease, {190, 20}, 0.0f, Qt::NoButton);
    view.Refresh();
    const QImage& image = view.Session().Canvas().DrawingImage();
    EXPECT_EQ(image, view.Session().Canvas().RenderAll());
    EXPECT_NE(s.shapes.Current().Color(), (HsvColor{0, 255, 255})) << "the colour drifted";
    // Each glob shows the colour the current shape had when it was laid: neighbours in time
    // differ at most by a drift step, never by a size's own colour (green or blue).
    for (const auto& [shape, colour] : Globs(s.doc, image)) {
        EXPECT_NE(colour, qRgb(0, 255, 0)) << shape;
        EXPECT_NE(colour, qRgb(0, 0, 255)) << shape;
    }
}

} // namespace
