// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up of a run: the elements that deflect or stop light become straight
// boundaries in the user frame, the light rays become beams.
#pragma once

#include "engine/line_angle_error.h"
#include "engine/run_tables.h"
#include "model/experiment.h"

namespace quarnex {

// Plane mirrors, rectangle edges, triangle edges, convex lenses, concave lenses,
// convex mirror chords, concave mirror chords, each table from index 0. An element
// side whose end points coincide in the user frame, a lens of focal length 0 and
// a spherical mirror of radius 0 give no boundary: light passes them unaffected.
// Also lays the straight boundaries out for the nearest-boundary search and
// builds the arcs (RefreshArcs). A side whose ends coincide on the screen raises
// `error`.
void BuildSegments(const Experiment& state, BoundaryTable& boundaries, LineAngleError& error);

// The traced arcs of the spherical mirror chords, from the mirror records and the
// frame as they are now: centre mapped to the user frame, the stored angles, the
// radius r x scale. A run takes them afresh after every slow-run wait, where
// commands may change the mirrors or the frame. Then lays the search's grid out
// over the whole table anew.
void RefreshArcs(const Experiment& state, BoundaryTable& boundaries);

// One beam per light ray, leaving its head in the direction of its arrow, with the
// medium it starts in. A ray without a direction, and a triangle with coincident
// vertices that a ray's start-medium test reaches, raise `error`.
void BuildRays(const Experiment& state, BeamTable& beams, LineAngleError& error);

}  // namespace quarnex
