// Set-up of a run: the elements that deflect or stop light become straight
// boundaries in the user frame, the light rays become beams.
#pragma once

#include "engine/run_tables.h"
#include "model/form_state.h"

namespace quarnex {

// Plane mirrors, rectangle edges, triangle edges, convex lenses, concave lenses,
// convex mirror chords, concave mirror chords, each table from index 0. An element
// side whose end points coincide in the user frame, a lens of focal length 0 and
// a spherical mirror of radius 0 give no boundary: light passes them unaffected.
void BuildSegments(const TForm1State& state, SegTable& allseg);

// One beam per light ray, leaving its head in the direction of its arrow, with the
// medium it starts in.
void BuildRays(const TForm1State& state, BeamTable& allbeam);

}  // namespace quarnex
