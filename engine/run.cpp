#include "engine/run.h"

#include "engine/path_painter.h"
#include "engine/setup.h"
#include "engine/trace_step.h"

namespace quarnex {
namespace {

// Code of the toolkit that uses 256-bit AVX registers (image fills, text) can leave
// their upper halves in use; the engine's SSE arithmetic then runs two to three
// times slower on many x86 processors. Clearing them first changes no value.
void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace

void SpeedButton8Click(TForm1State& state, RunTables& tables, Canvas& canvas, PaceHost& pace,
                       TraceListener* listener) {
    ClearUpperVectorHalves();
    BuildSegments(state, tables.allseg);
    BuildRays(state, tables.allbeam);
    state.armedTool = 0;
    state.runState = kRunning;
    // Light is drawn over the picture whatever pen the last drawing left.
    canvas.SetPenMode(PenMode::kCopy);
    canvas.SetPenStyle(PenStyle::kSolid);

    RunContext run{state, tables, canvas, pace, listener, DrawsSomething(canvas)};
    // The count is read afresh: a run started during a slow-run wait rebuilds it.
    for (int i = 0; i < tables.allbeam.count; ++i) {
        if (!tables.allbeam.hasDirection[i]) continue;
        state.firstSegment = true;
        int result = kBeamEnded;
        for (int piece = 0; piece < kMaxPiecesPerBeam; ++piece) {
            result = TraceStep(run, i, result);
            if (result < 0) break;
        }
        if (result == kRunStopped) return;
    }
}

}  // namespace quarnex
