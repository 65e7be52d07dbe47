// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the three mirror kinds. Each either absorbs the beam at its back
// or reflects it on by Continue.
#pragma once

#include "engine/geometry_records.h"
#include "engine/path_painter.h"
#include "engine/step_report.h"

namespace quarnex {

// A plane mirror of direction phi (first end point to second) reflects on the
// side to the right of that direction as seen on the screen.
StepEvent ReflectAtPlaneMirror(PathPainter& painter, Beam& b, PointF p, float phi);

// A spherical mirror with outward radius direction psi at p: a convex mirror
// (kConvexMirror) reflects outside its circle, a concave one inside.
StepEvent ReflectAtSphericalMirror(PathPainter& painter, Beam& b, PointF p, float psi, int kind);

}  // namespace quarnex
