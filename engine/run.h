// SPDX-License-Identifier: GPL-3.0-or-later
// The run: traces every light ray of the experiment and draws its path over the
// current picture, piece by piece. Nothing here waits or handles events: a slow run
// returns after each piece, and the window goes on when its pace allows.
#pragma once

#include "engine/line_angle_error.h"
#include "engine/run_control.h"
#include "engine/run_tables.h"
#include "engine/step_report.h"
#include "engine/trace_step.h"
#include "model/experiment.h"
#include "platform/canvas.h"

namespace quarnex {

struct RunOptions {
    // Labels every hit with the beam's angles from the normal (DrawAngleLabel).
    bool angleLabels = false;
};

// One run over `tables`: beam after beam until each ends, is absorbed or reaches
// kMaxPiecesPerBeam pieces. The experiment, the tables and the canvas outlive it.
class RunJob {
  public:
    // Builds the boundary and beam tables; building them raises `error` where an
    // element gives no direction. `listener`, when given, hears of every piece.
    RunJob(const Experiment& experiment, RunTables& tables, Canvas& canvas, LineAngleError& error,
           TraceListener* listener = nullptr, RunOptions options = {});

    enum class Progress {
        kWaiting,  // a piece has been drawn that a slow run shows for its pace
        kEnded,
    };
    // Traces on. After each piece that met a boundary `pace` is asked whether the run
    // is slow: then Advance returns kWaiting with the piece and its normal drawn, and
    // the next Advance applies the element's rule (to the mirrors as they are then)
    // before it goes on.
    Progress Advance(RunPace& pace);

  private:
    RunContext run_;
    int beam_ = -1;              // the beam being traced; -1 before the first
    bool tracing_ = false;       // beam_ goes on
    int piece_ = 0;              // pieces of it traced so far
    int previous_ = kBeamEnded;  // the boundary its last step met
    bool waiting_ = false;       // step_ waits for its second half
    PendingStep step_;
};

// A whole run at once, never slow.
void RunExperiment(const Experiment& experiment, RunTables& tables, Canvas& canvas,
                   LineAngleError& error, TraceListener* listener = nullptr,
                   RunOptions options = {});

}  // namespace quarnex
