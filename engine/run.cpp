// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run.h"

#include "engine/path_painter.h"
#include "engine/setup.h"
#include "platform/upper_vector_halves.h"

namespace quarnex {
namespace {

RunContext StartRun(const Experiment& experiment, RunTables& tables, Canvas& canvas,
                    LineAngleError& error, TraceListener* listener, RunOptions options) {
    ClearUpperVectorHalves();
    BuildSegments(experiment, tables.boundaries, error);
    BuildRays(experiment, tables.beams, error);
    // Light is drawn over the picture whatever pen the last drawing left.
    canvas.SetPenMode(PenMode::kCopy);
    canvas.SetPenStyle(PenStyle::kSolid);
    const bool drawing = DrawsSomething(canvas);
    return RunContext{experiment, tables,  canvas,
                      listener,   drawing, drawing && options.angleLabels};
}

}  // namespace

RunJob::RunJob(const Experiment& experiment, RunTables& tables, Canvas& canvas,
               LineAngleError& error, TraceListener* listener, RunOptions options)
    : run_(StartRun(experiment, tables, canvas, error, listener, options)) {}

RunJob::Progress RunJob::Advance(RunPace& pace) {
    BeamTable& beams = run_.tables.beams;
    if (waiting_) {
        waiting_ = false;
        // The rule meets the mirrors as the commands in the wait left them.
        RefreshArcs(run_.state, run_.tables.boundaries);
        previous_ = FinishStep(run_, step_);
        ++piece_;
        if (previous_ < 0 || piece_ >= kMaxPiecesPerBeam) tracing_ = false;
    }
    for (;;) {
        if (!tracing_) {
            // The next beam with a direction; the count is read afresh, since a run
            // started in a slow-run wait rebuilds the tables.
            do {
                ++beam_;
            } while (beam_ < beams.count && !beams.hasDirection[beam_]);
            if (beam_ >= beams.count) return Progress::kEnded;
            run_.tables.firstSegment = true;
            tracing_ = true;
            piece_ = 0;
            previous_ = kBeamEnded;
        }
        if (!BeginStep(run_, beam_, previous_, step_)) {
            tracing_ = false;
            continue;
        }
        if (pace.SlowRunOn()) {
            waiting_ = true;
            return Progress::kWaiting;
        }
        previous_ = FinishStep(run_, step_);
        ++piece_;
        if (previous_ < 0 || piece_ >= kMaxPiecesPerBeam) tracing_ = false;
    }
}

void RunExperiment(const Experiment& experiment, RunTables& tables, Canvas& canvas,
                   LineAngleError& error, TraceListener* listener, RunOptions options) {
    RunJob job(experiment, tables, canvas, error, listener, options);
    NoPace pace;
    while (job.Advance(pace) != RunJob::Progress::kEnded) {
    }
}

}  // namespace quarnex
