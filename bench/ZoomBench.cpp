// Showing a drawing at a window's zoom: a full repaint of a large window at several levels,
// and one pointer move of a busy stroke from the event to the window's pixels. The 100 %
// figures are the baseline: the plain copy the window used before it could zoom.
#include <benchmark/benchmark.h>

#include "BenchTools.h"

#include <random>

#include <QPainter>
#include <QRegion>

#include "color/AutoChange.h"
#include "color/RandomGenerator.h"
#include "model/CDaubrixDoc.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "view/ViewZoom.h"
#include "view/ZoomedPicture.h"

namespace
{
const QSize kWindow(1600, 1000);

int IndexOf(ZoomLevel level)
{
    const auto levels = ViewZoom::Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == level)
            return int(i);
    return ViewZoom::ActualSizeIndex();
}

ViewZoom ZoomAt(int num, int den)
{
    ViewZoom zoom;
    zoom.SetIndex(IndexOf({num, den}));
    return zoom;
}

QImage NoisyDrawing()
{
    QImage image(2048, 2048, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = random() | 0xff000000u;
    }
    return image;
}

// The content point at the window's top-left when the middle of the drawing is in the middle.
QPoint CentredOrigin(const ViewZoom& zoom, QSize drawing)
{
    const QSize shown = zoom.Shown(drawing);
    return QPoint((shown.width() - kWindow.width()) / 2, (shown.height() - kWindow.height()) / 2);
}

// A whole 1600 x 1000 window repainted at num/den (the reduced picture kept from before).
void BM_FullRepaint(benchmark::State& state)
{
    const ViewZoom zoom = ZoomAt(int(state.range(0)), int(state.range(1)));
    const QImage drawing = NoisyDrawing();
    QImage window(kWindow, QImage::Format_RGB32);
    ZoomedPicture picture;
    const QPoint origin = CentredOrigin(zoom, drawing.size());
    {
        QPainter painter(&window);
        picture.Paint(painter, drawing, zoom, origin, window.rect());
    }
    for (auto _ : state) {
        QPainter painter(&window);
        picture.Paint(painter, drawing, zoom, origin, window.rect());
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.SetLabel(zoom.PercentText().toStdString());
}
BENCHMARK(BM_FullRepaint)->Args({1, 2})->Args({1, 1})->Args({3, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);

// The reduced picture made afresh, as after a regeneration (not per frame).
void BM_ReducedPictureRebuild(benchmark::State& state)
{
    const QImage drawing = NoisyDrawing();
    const ZoomLevel level{1, int(state.range(0))};
    for (auto _ : state) {
        ReducedPicture reduced;
        benchmark::DoNotOptimize(reduced.Picture(drawing, level).constBits());
    }
}
BENCHMARK(BM_ReducedPictureRebuild)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond);

// One pointer move with polar 50 and jitter 8 (200 globs) at `block` times, from the move to
// the window's pixels: place the globs, replay them, and repaint their rectangles in a
// 1600 x 1000 window centred on the pointer.
void BM_PointerMoveToPixels(benchmark::State& state)
{
    const ViewZoom zoom = ZoomAt(int(state.range(0)), 1);
    BenchTools shared;
    shared.PolarJitter();
    CDaubrixDoc doc(BenchShapes());
    doc.NewDrawing(2048, 2048);
    DrawingSession session(doc, shared.Tools());
    session.InitialUpdate();
    session.Canvas().Paint({});
    QImage window(kWindow, QImage::Format_RGB32);
    ZoomedPicture picture;
    const QPoint pointer(1100, 1000);
    const QPoint origin = zoom.ToContent(pointer) - QPoint(kWindow.width() / 2, kWindow.height() / 2);
    session.Strokes().Press(pointer, {});
    session.Canvas().Paint({});
    int step = 0;
    for (auto _ : state) {
        const QPoint p = pointer + QPoint(step % 40 - 20, step / 40 % 20 - 10);
        ++step;
        session.Strokes().Move(p, {});
        const PaintReport report = session.Canvas().Paint({});
        QRegion dirty;
        for (const QRect& r : report.globRects)
            dirty += zoom.ToContent(r).translated(-origin) & window.rect();
        QPainter painter(&window);
        for (const QRect& r : dirty)
            picture.Paint(painter, session.Canvas().DrawingImage(), zoom, origin, r);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
        state.PauseTiming();
        if (doc.Records().GlobCount() > 400000) { // keep the list from growing without end
            session.Strokes().Release();
            doc.Records().TruncateGlobs(0);
            session.Canvas().SetHistoryPosition(0);
            session.Strokes().Press(pointer, {});
        }
        state.ResumeTiming();
    }
    session.Strokes().Release();
    state.SetLabel(zoom.PercentText().toStdString());
}
BENCHMARK(BM_PointerMoveToPixels)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
