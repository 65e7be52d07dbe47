// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of a spherical mirror that meet light.
#include "engine/sides.h"

namespace quarnex {

void AppendSides(SideSink& sink, const SphericalMirror& m, int kind, int index) {
    if (static_cast<double>(m.r) * sink.Frame().scale == 0) return;
    sink.Side(m.xs, m.ys, m.xe, m.ye, kind, index);
}

}  // namespace quarnex
