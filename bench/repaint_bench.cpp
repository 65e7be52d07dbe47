// SPDX-License-Identifier: GPL-3.0-or-later
// What live mode does on every pointer move: the full repaint followed by a full
// run, on the work area's raster canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bench/bench_scenes.h"
#include "engine/run.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

class PieceCounter final : public TraceListener {
  public:
    int pieces = 0;
    void PieceTraced(const TracedPiece&) override { ++pieces; }
};

void RepaintAndRun(benchmark::State& bench, std::unique_ptr<WorkAreaState> (*build)()) {
    const auto state = build();
    const auto tables = std::make_unique<RunTables>();
    QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    ImageCanvas canvas(&image);
    PieceCounter counter;
    LineAngleError error;
    RunExperiment(*state, *tables, canvas, error, &counter);
    for (auto _ : bench) {
        ReDraw(*state, canvas, error);
        RunExperiment(*state, *tables, canvas, error);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["pieces"] = counter.pieces;
}

// The picture alone, drawn as the window draws it: after the toolkit's own code ran
// (here its start-up).
void BM_RepaintFullTables(benchmark::State& bench) {
    const auto state = FullScene();
    QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    ImageCanvas canvas(&image);
    LineAngleError error;
    for (auto _ : bench) {
        ReDraw(*state, canvas, error);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RepaintAndRunTeachingScene(benchmark::State& bench) {
    RepaintAndRun(bench, TeachingScene);
}
void BM_RepaintAndRunFullTables(benchmark::State& bench) {
    RepaintAndRun(bench, FullScene);
}
void BM_RepaintAndRunTrappedBetweenMirrors(benchmark::State& bench) {
    RepaintAndRun(bench, TrappedScene);
}
void BM_RepaintAndRunClosedBox(benchmark::State& bench) {
    RepaintAndRun(bench, BoxScene);
}

BENCHMARK(BM_RepaintFullTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunTeachingScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunFullTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunTrappedBetweenMirrors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunClosedBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnex

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
