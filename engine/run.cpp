// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run.h"

#include "engine/path_painter.h"
#include "engine/setup.h"
#include "engine/trace_step.h"
#include "platform/upper_vector_halves.h"

namespace quarnex {
void RunExperiment(WorkAreaState& state, RunTables& tables, Canvas& canvas, PaceHost& pace,
                   LineAngleError& error, TraceListener* listener, RunOptions options) {
    ClearUpperVectorHalves();
    BuildSegments(state, tables.boundaries, error);
    BuildRays(state, tables.beams, error);
    state.armedTool = kNone;
    state.runState = kRunning;
    // Light is drawn over the picture whatever pen the last drawing left.
    canvas.SetPenMode(PenMode::kCopy);
    canvas.SetPenStyle(PenStyle::kSolid);

    const bool drawing = DrawsSomething(canvas);
    RunContext run{state, tables, canvas, pace, listener, drawing, drawing && options.angleLabels};
    // The count is read afresh: a run started during a slow-run wait rebuilds it.
    for (int i = 0; i < tables.beams.count; ++i) {
        if (!tables.beams.hasDirection[i]) continue;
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
