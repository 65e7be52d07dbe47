// SPDX-License-Identifier: GPL-3.0-or-later
// The run command: traces every light ray of the experiment and draws its path
// over the current picture.
#pragma once

#include "engine/line_angle_error.h"
#include "engine/run_control.h"
#include "engine/run_tables.h"
#include "engine/step_report.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

struct RunOptions {
    // Labels every hit with the beam's angles from the normal (DrawAngleLabel).
    bool angleLabels = false;
};

// Builds the boundary and beam tables, disarms the creation tool, clears the run
// state and traces beam after beam until each ends, is absorbed or reaches
// kMaxPiecesPerBeam pieces. A stop in the slow-run wait ends the whole run.
// Building the tables raises `error` where an element gives no direction.
// `listener`, when given, hears of every piece.
void RunExperiment(WorkAreaState& state, RunTables& tables, Canvas& canvas, PaceHost& pace,
                   LineAngleError& error, TraceListener* listener = nullptr,
                   RunOptions options = {});

}  // namespace quarnex
