// SPDX-License-Identifier: GPL-3.0-or-later
// The common end of every rule that lets a beam go on.
#pragma once

#include "engine/geometry_records.h"
#include "engine/path_painter.h"

namespace quarnex {

// The beam leaves p in direction newAngle, reduced into [0, 2pi). The dotted line
// of 500 pixels from p in direction `extension` (the backward continuation of the
// outgoing beam) constructs virtual images.
void Continue(PathPainter& painter, Beam& b, PointF p, float newAngle, float extension);

}  // namespace quarnex
