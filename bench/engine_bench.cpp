// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of six scenes: a classroom set-up, the fullest scene the tables
// hold, rays kept between mirrors until the piece bound ends them, a closed box
// of mirrors and glass, and boxes of thirty lenses and of thirty prisms. Each scene runs on a
// canvas that draws nothing (engine only) and on one that takes every drawing call and keeps
// nothing (the engine's drawing work without pixels).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_scenes.h"
#include "engine/run.h"
#include "exporting/trace_report.h"
#include "platform/null_canvas.h"

namespace quarnex {
namespace {

// Receives the drawing calls of a run and forgets them.
class DiscardingCanvas final : public Canvas {
  public:
    void SetPenMode(PenMode) override {}
    void SetPenColor(Color c) override { benchmark::DoNotOptimize(c); }
    void SetPenStyle(PenStyle) override {}
    void SetBrushStyle(BrushStyle) override {}
    void SetBrushColor(Color) override {}
    void SetFont(const std::string&, int, Color) override {}
    void MoveTo(int x, int y) override { Keep(x, y); }
    void LineTo(int x, int y) override { Keep(x, y); }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    TextSize TextExtent(const std::string&) override { return {}; }

  private:
    static void Keep(int x, int y) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
};

class PieceCounter final : public TraceListener {
  public:
    int pieces = 0;
    void PieceTraced(const TracedPiece&) override { ++pieces; }
};

template <class CanvasType>
void RunScene(benchmark::State& bench, std::unique_ptr<WorkAreaState> (*build)()) {
    const auto state = build();
    const auto tables = std::make_unique<RunTables>();
    CanvasType canvas;
    PieceCounter counter;
    LineAngleError error;
    RunExperiment(*state, *tables, canvas, error, &counter);
    for (auto _ : bench) {
        RunExperiment(*state, *tables, canvas, error);
        benchmark::DoNotOptimize(tables->beams.item[0]);
    }
    bench.counters["pieces"] = counter.pieces;
    // Seconds a piece, shown with its SI prefix (n: nanoseconds).
    bench.counters["per_piece"] =
        benchmark::Counter(counter.pieces, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

void BM_TeachingScene(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, TeachingScene);
}
void BM_FullTables(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, FullScene);
}
void BM_FullTablesDrawing(benchmark::State& bench) {
    RunScene<DiscardingCanvas>(bench, FullScene);
}
void BM_TrappedBetweenMirrors(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, TrappedScene);
}
void BM_TrappedBetweenMirrorsDrawing(benchmark::State& bench) {
    RunScene<DiscardingCanvas>(bench, TrappedScene);
}
void BM_ClosedBox(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, BoxScene);
}
void BM_ClosedBoxDrawing(benchmark::State& bench) {
    RunScene<DiscardingCanvas>(bench, BoxScene);
}
// The closed box traced and written as qvrtool trace prints it: the run and the
// number formatting of its text.
void BM_TraceOutputClosedBox(benchmark::State& bench) {
    const auto state = BoxScene();
    const auto tables = std::make_unique<RunTables>();
    NullCanvas canvas;
    PieceCounter counter;
    LineAngleError error;
    RunExperiment(*state, *tables, canvas, error, &counter);
    for (auto _ : bench) benchmark::DoNotOptimize(TraceAsJson(*state, *tables, error));
    bench.counters["per_piece"] =
        benchmark::Counter(counter.pieces, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
void BM_FullKitTables(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, FullKitScene);
}
void BM_Lenses30(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, LensesScene);
}
void BM_Prisms30(benchmark::State& bench) {
    RunScene<NullCanvas>(bench, PrismsScene);
}

BENCHMARK(BM_TeachingScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullTablesDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrappedBetweenMirrors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrappedBetweenMirrorsDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedBoxDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceOutputClosedBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullKitTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lenses30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prisms30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnex

BENCHMARK_MAIN();
