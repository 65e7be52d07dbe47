// SPDX-License-Identifier: GPL-3.0-or-later
// Refraction at the edge of a glass block, with total internal reflection.
#pragma once

#include "engine/geometry_records.h"
#include "engine/path_painter.h"
#include "engine/step_report.h"

namespace quarnex {

// The beam b met edge bestBoundary (direction phi, normal psi = phi + pi/2) of a block
// of index n at p. Outside glass it enters, inside it leaves; the block's index
// is multiplied by the beam's nFactor. A product that is not positive counts as
// the index of air: the edge then lets the beam through undeviated.
// Returns kRefract or kTotalReflection.
StepEvent RefractAtGlass(PathPainter& painter, Beam& b, int bestBoundary, PointF p, float phi,
                         float psi, float n);

}  // namespace quarnex
