// Whole runs of three scenes: a classroom set-up, the fullest scene the tables
// hold, and rays kept between mirrors until the piece bound ends them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_scenes.h"
#include "engine/run.h"
#include "platform/null_canvas.h"

namespace quarnex {
namespace {

void RunScene(benchmark::State& bench, std::unique_ptr<TForm1State> (*build)()) {
    const auto state = build();
    const auto tables = std::make_unique<RunTables>();
    NullCanvas canvas;
    NoPace pace;
    for (auto _ : bench) {
        SpeedButton8Click(*state, *tables, canvas, pace);
        benchmark::DoNotOptimize(tables->allbeam.item[0]);
    }
}

void BM_TeachingScene(benchmark::State& bench) {
    RunScene(bench, TeachingScene);
}
void BM_FullTables(benchmark::State& bench) {
    RunScene(bench, FullScene);
}
void BM_TrappedBetweenMirrors(benchmark::State& bench) {
    RunScene(bench, TrappedScene);
}

BENCHMARK(BM_TeachingScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrappedBetweenMirrors)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnex

BENCHMARK_MAIN();
