// The memory one to four open 2048 x 2048 drawings of a million globs each hold, each
// painted as its window paints it. Each way of keeping keyframes runs in a process of its
// own, so that what one frees cannot hide what the other takes; figures are resident set
// sizes (VmRSS) after each drawing is open.
#include <benchmark/benchmark.h>

#include "BenchTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "color/AutoChange.h"
#include "color/RandomGenerator.h"
#include "model/CDaubrixDoc.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"
#include "view/KeyframeBudget.h"

namespace {

constexpr int kSize = 2048;
constexpr int kGlobs = 1000000;
constexpr int kDrawings = 4;

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

std::unique_ptr<CDaubrixDoc> MakeDrawing(ShapeTable& shapes, unsigned seed)
{
    auto doc = std::make_unique<CDaubrixDoc>(shapes);
    doc->NewDrawing(kSize, kSize);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-4, 4), jump(0, kSize - 1), hue(0, 359);
    shapes.SetCurrentIndex(shapes.SelectByPosition(0));
    int x = 0, y = 0;
    for (int i = 0; i < kGlobs; ++i) {
        if (i % 500 == 0) {
            x = jump(random);
            y = jump(random);
            doc->Records().SetColorChange(i, HsvColor{std::int16_t(hue(random)), 220, 240});
        }
        x = std::clamp(x + step(random), 0, kSize - 1);
        y = std::clamp(y + step(random), 0, kSize - 1);
        doc->Records().AppendGlob(x, y);
    }
    return doc;
}

// Opens the drawings one by one and writes the resident size before and after each.
std::array<double, kDrawings + 1> OpenDrawings(bool sharedBudget)
{
    ShapeTable& shapes = BenchShapes();
    BenchTools shared;
    KeyframeBudget budget;
    std::vector<std::unique_ptr<CDaubrixDoc>> docs;
    std::vector<std::unique_ptr<DrawingSession>> sessions;
    std::array<double, kDrawings + 1> rss{};
    rss[0] = ResidentMegabytes();
    for (int d = 0; d < kDrawings; ++d) {
        docs.push_back(MakeDrawing(shapes, unsigned(d + 1)));
        DrawingTools tools = shared.Tools();
        if (sharedBudget)
            tools.keyframes = &budget;
        sessions.push_back(std::make_unique<DrawingSession>(*docs.back(), tools));
        sessions.back()->InitialUpdate();
        sessions.back()->Canvas().Paint({});
        rss[size_t(d + 1)] = ResidentMegabytes();
    }
    return rss;
}

std::array<double, kDrawings + 1> InChildProcess(bool sharedBudget)
{
    int fds[2];
    std::array<double, kDrawings + 1> rss{};
    if (pipe(fds) != 0)
        return rss;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const auto figures = OpenDrawings(sharedBudget);
        const ssize_t written = write(fds[1], figures.data(), sizeof figures);
        _exit(written == ssize_t(sizeof figures) ? 0 : 1);
    }
    close(fds[1]);
    if (child > 0) {
        if (read(fds[0], rss.data(), sizeof rss) != ssize_t(sizeof rss))
            rss = {};
        waitpid(child, nullptr, 0);
    }
    close(fds[0]);
    return rss;
}

// Argument 1: the keyframes of all drawings in one budget, the drawing worked on first (the
// program); 0: each drawing its own 64 MiB of keyframes, the baseline.
void BM_OpenDrawingsMemory(benchmark::State& state)
{
    BenchShapes(); // loaded before the child starts, as the program loads them at start-up
    std::array<double, kDrawings + 1> rss{};
    for (auto _ : state)
        rss = InChildProcess(state.range(0) == 1);
    for (int d = 1; d <= kDrawings; ++d) {
        state.counters["MB with " + std::to_string(d)] = rss[size_t(d)] - rss[0];
        state.counters["MB added by " + std::to_string(d)] = rss[size_t(d)] - rss[size_t(d - 1)];
    }
}
BENCHMARK(BM_OpenDrawingsMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
