// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a beam: the nearest boundary, the piece of path up to it, its
// normal, the slow-run wait and the rule of the element met.
#pragma once

#include "engine/run_control.h"
#include "engine/run_tables.h"
#include "engine/step_report.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// Everything a run reads and writes.
struct RunContext {
    WorkAreaState& state;
    RunTables& tables;
    Canvas& canvas;
    PaceHost& pace;
    TraceListener* listener = nullptr;
    bool drawing = true;  // DrawsSomething(canvas)
    // Every hit is labelled with the beam's angles from the normal (only when
    // drawing): the incidence with the piece, the outgoing angle after the rule.
    bool angleLabels = false;
};

// Results of TraceStep besides the boundary index.
inline constexpr int kBeamEnded = -1;
inline constexpr int kRunStopped = -2;

// Advances beam i by one piece. previousBoundary is the boundary the previous step met
// (-1 for the first step): a straight boundary is never met again right after, and
// of that spherical mirror only the far side of the circle is looked at.
// Returns the boundary met (>= 0), kBeamEnded when the beam met nothing or was
// absorbed, kRunStopped when a stop was requested during the slow-run wait.
int TraceStep(RunContext& run, int i, int previousBoundary);

}  // namespace quarnex
