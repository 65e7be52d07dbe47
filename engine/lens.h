// SPDX-License-Identifier: GPL-3.0-or-later
// The ideal thin lens.
#pragma once

#include "engine/geometry_records.h"
#include "engine/path_painter.h"

namespace quarnex {

// The beam b met lens s (normal psi = its angle + pi/2, the lens axis) at p. A
// convex lens (kConvexLens) of focal length f pixels converges, a concave one
// diverges; a concave lens also draws its focal line, with the current pen.
void LensDeflect(PathPainter& painter, Beam& b, const Boundary& s, PointF p, float psi, int kind,
                 float f);

}  // namespace quarnex
