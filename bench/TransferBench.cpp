// Cut, Copy and Paste on a drawing of a million globs: the record work only; the replay
// that follows a paste is the replay benchmark's.
#include <benchmark/benchmark.h>

#include "BenchShapes.h"
#include "color/AutoChange.h"
#include "color/RandomGenerator.h"
#include "edit/TransferStores.h"
#include "model/CDaubrixDoc.h"
#include "edit/DrawingModes.h"
#include "view/DrawingSession.h"

namespace {

constexpr int kGlobs = 1'000'000;
// The clipboard run is the drawing's first 100,000 globs, a tenth of it.
constexpr int kRun = 100'000;

// A million globs in strokes of 1,000, each stroke of its own shape and colour.
struct MillionGlobDrawing
{
    MillionGlobDrawing()
    {
        doc.NewDrawing(2048, 2048);
        std::vector<CGlob> globs;
        std::vector<CColorChange> changes;
        globs.reserve(kGlobs);
        for (int i = 0; i < kGlobs; ++i) {
            if (i % 1000 == 0)
                changes.emplace_back(i, (i / 1000) % 360, 255, 255);
            // Glob i sits at column i % 2048 of row i / 2048, so the million fill rows 0 to 488.
            // For example, glob 5,000 is at (904, 2), with shape 5 modulo the shape count.
            globs.emplace_back(i % 2048, (i / 2048) % 2048, (i / 1000) % BenchShapes().Count());
        }
        // The last 10,000 globs form ten sections of 1,000: base 990,000, with boundaries from
        // 991,000 up to 1,000,000.
        Sections sections;
        sections.count = 10;
        for (int b = 0; b < 10; ++b)
            sections.boundaries[size_t(b)] = kGlobs - 9000 + 1000 * b;
        sections.base = kGlobs - 10000;
        // Both lists are moved in whole rather than appended glob by glob.
        doc.Records().AdoptRecords(std::move(globs), std::move(changes), sections);
        session.InitialUpdate();
    }

    // Members are built in declaration order, so modes, autoChange, random, stores and doc all
    // exist before the session that refers to them.
    DrawingModes modes;
    AutoChangeState autoChange;
    RandomGenerator random{1};
    TransferStores stores;
    CDaubrixDoc doc{BenchShapes()};
    DrawingSession session{doc, DrawingTools{BenchShapes(), modes, autoChange, random, nullptr, nullptr, &stores}};
};

MillionGlobDrawing& Drawing()
{
    // One drawing, built on first use, serves every benchmark here, so the clipboard and history
    // position one leaves behind carry into the next.
    static MillionGlobDrawing drawing;
    return drawing;
}

// The baseline: one copy of the glob list.
void BM_CopyGlobList(benchmark::State& state)
{
    const std::vector<CGlob>& globs = Drawing().doc.Records().Globs();
    for (auto _ : state) {
        std::vector<CGlob> copy = globs;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyGlobList)->Unit(benchmark::kMillisecond);

void BM_CopyEntireDrawing(benchmark::State& state)
{
    MillionGlobDrawing& d = Drawing();
    for (auto _ : state) {
        d.session.Transfers().Copy(d.stores.clip, RunRange::EntireDrawing);
        benchmark::DoNotOptimize(d.stores.clip.GlobCount());
    }
}
BENCHMARK(BM_CopyEntireDrawing)->Unit(benchmark::kMillisecond);

// A run of 100,000 globs for the clipboard, and the history position halfway.
MillionGlobDrawing& ReadyToPaste()
{
    MillionGlobDrawing& d = Drawing();
    // Cleared first, because each paste benchmark calls this and would otherwise stack a second
    // run on the clipboard.
    d.stores.clip.Clear();
    d.stores.clip.AddGlobs(std::span<const CGlob>(d.doc.Records().Globs().data(), size_t(kRun)));
    d.stores.clip.AddColorChange(0, 0, 255, 255);
    // Halfway is 500,000, so each paste goes into the middle of the drawing.
    d.session.Canvas().SetHistoryPosition(kGlobs / 2);
    return d;
}

void BM_PasteIntoTheMiddle(benchmark::State& state)
{
    MillionGlobDrawing& d = ReadyToPaste();
    for (auto _ : state) {
        d.session.Transfers().Paste(d.stores.clip, RunColors::Preserve);
        // The undo is left untimed and puts the drawing back, so every paste starts from the same
        // state.
        state.PauseTiming();
        d.session.History().Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteIntoTheMiddle)->Unit(benchmark::kMillisecond);

void BM_UndoPaste(benchmark::State& state)
{
    MillionGlobDrawing& d = ReadyToPaste();
    for (auto _ : state) {
        // Here the paste is untimed, so only the undo is measured.
        state.PauseTiming();
        d.session.Transfers().Paste(d.stores.clip, RunColors::Preserve);
        state.ResumeTiming();
        d.session.History().Undo();
    }
}
BENCHMARK(BM_UndoPaste)->Unit(benchmark::kMillisecond);

} // namespace
