// SPDX-License-Identifier: GPL-3.0-or-later
// What live mode does on every pointer move: the full repaint followed by a full
// run, on the work area's raster canvas; and as the window does it, through the
// canvas that also keeps the drawing calls for the smooth view, and in the smooth
// view of a full screen of 1920 by 1080 (1.8 screen pixels a picture pixel).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bench/bench_scenes.h"
#include "engine/run.h"
#include "mainwindow/work_area.h"
#include "platform/drawing_list.h"
#include "platform/tee_canvas.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Times the repaint of a scene and the run of its rays on an off-screen image, with the Qt
// application started before the benchmarks. RepaintAndRun first makes one run with this listener
// attached to count the pieces, then repeats ReDraw and SpeedButton8Click on the same state,
// tables and image without it. BM_RepaintFullTables leaves the run out, so its time can be set
// against that of BM_RepaintAndRunFullTables.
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
void BM_RepaintAndRunFullKitTables(benchmark::State& bench) {
    RepaintAndRun(bench, FullKitScene);
}

// The window's frame: the raster canvas behind the canvas that keeps the drawing
// calls, keeping none (exact view) or keeping them and drawing them smoothly.
enum class View { kExact, kSmooth };
void WindowFrame(benchmark::State& bench, View view,
                 std::unique_ptr<WorkAreaState> (*build)() = FullScene) {
    const auto state = build();
    const auto tables = std::make_unique<RunTables>();
    QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    ImageCanvas canvas(&image);
    DrawingList drawing(kWorkAreaWidth, kWorkAreaHeight);
    TeeCanvas tee(canvas, drawing);
    tee.SetSecondOn(view == View::kSmooth);
    LineAngleError error;
    constexpr double kFullScreenScale = 1080.0 / kWorkAreaHeight;
    for (auto _ : bench) {
        ReDraw(*state, tee, error);
        RunExperiment(*state, *tables, tee, error);
        if (view == View::kSmooth) {
            const QImage smooth = WorkArea::SmoothPicture(
                drawing, QSize(kWorkAreaWidth, kWorkAreaHeight), kFullScreenScale, false);
            benchmark::DoNotOptimize(smooth.constBits());
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_WindowFrameFullTablesExact(benchmark::State& bench) {
    WindowFrame(bench, View::kExact);
}
void BM_WindowFrameFullTablesSmoothFullScreen(benchmark::State& bench) {
    WindowFrame(bench, View::kSmooth);
}
void BM_WindowFrameTeachingSceneSmoothFullScreen(benchmark::State& bench) {
    WindowFrame(bench, View::kSmooth, TeachingScene);
}

BENCHMARK(BM_RepaintFullTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameFullTablesExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameFullTablesSmoothFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameTeachingSceneSmoothFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunTeachingScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunFullTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunTrappedBetweenMirrors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunClosedBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAndRunFullKitTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnex

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so the variable must be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv here, before the benchmark library reads what
    // is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
