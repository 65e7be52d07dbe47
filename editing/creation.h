// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a creation gesture: the new element drawn from the anchor point to
// the release point, with the colour and optical values every new element of its
// kind starts with.
#pragma once

#include "editing/mouse.h"

namespace quarnex {

// The release at (x, y) of a creation (activeTool above 0) drawn from the anchor
// point. Appends the element of activeTool's kind, selects it and repaints (also
// when only an outline has to go):
// - rays, lenses, plane mirrors and plain lines run from the anchor to (x, y);
// - a rectangular glass takes the two points as opposite corners, normalised;
// - a triangular glass has its apex at the anchor and its base through (x, y),
//   the third vertex mirrored about the vertical through the apex;
// - a spherical mirror is centred on the anchor with the radius to (x, y);
// - an annotation has its top-left corner at the anchor and asks for its text
//   (out.editNewAnnotation).
// A gesture that gives no length, no width or height, or no radius adds nothing;
// a full table adds nothing and panel 3 tells so. The reserved kinds add nothing.
void FinishCreation(WorkAreaState& state, Canvas& canvas, LineAngleError& error, int x, int y,
                    MouseOutcome& out);

// Esc: a creation under way (button held) ends without an element and its outline
// goes by a repaint, as a release's would; an armed tool not yet used is disarmed.
// The release that follows does nothing. False when no tool was armed or active.
bool CancelCreation(WorkAreaState& state, Canvas& canvas, LineAngleError& error, MouseOutcome& out);

}  // namespace quarnex
