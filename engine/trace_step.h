// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a beam, in two halves around the slow-run wait: the nearest
// boundary with the piece of path up to it and its normal, then the rule of the
// element met.
#pragma once

#include "engine/label_layout.h"
#include "engine/run_tables.h"
#include "engine/step_report.h"
#include "engine/user_frame.h"
#include "model/experiment.h"
#include "platform/canvas.h"

namespace quarnex {

// Everything a step reads and writes.
struct RunContext {
    const Experiment& state;
    RunTables& tables;
    Canvas& canvas;
    TraceListener* listener = nullptr;
    bool drawing = true;  // DrawsSomething(canvas)
    // Every hit is labelled with the beam's angles from the normal (only when
    // drawing): the incidence with the piece, the outgoing angle after the rule.
    bool angleLabels = false;
    // The angle labels drawn so far in this run.
    LabelLayout labels{};
};

// Results of a step besides the boundary index.
inline constexpr int kBeamEnded = -1;

// A step whose piece met a boundary, between its two halves. The step works on its
// own copy of the beam and writes it back only in the second half: in between, a
// run started in the slow-run wait may rebuild the tables.
struct PendingStep {
    int beam = 0;
    Beam b;
    PointF start, p;
    float theta = 0, psi = 0;  // the beam's direction on the piece, the normal at p
    int boundary = -1;
    Boundary s;
    bool onArc = false;  // s is the chord of an arc
    UserFrame frame;     // as the step started: the rule draws in it
};

// The first half of a step of beam i. previousBoundary is the boundary the previous
// step met (-1 for the first step): a straight boundary is never met again right
// after, and of that spherical mirror only the far side of the circle is looked at.
// Draws the piece up to the nearest boundary with its normal (and its incidence
// label) and returns true with the step to finish; a beam that meets nothing
// draws its final piece and returns false.
bool BeginStep(RunContext& run, int i, int previousBoundary, PendingStep& step);

// The second half: applies the rule of the element met, against the arcs as they are
// now (RefreshArcs when a wait came between), to the step's beam, and writes it back.
// Returns the boundary met, or kBeamEnded when the beam was absorbed.
int FinishStep(RunContext& run, PendingStep& step);

}  // namespace quarnex
