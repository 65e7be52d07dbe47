// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes for the benchmarks: a classroom set-up, the fullest scene the tables
// hold, rays kept between mirrors until the piece bound ends them, a closed box of
// mirrors and glass, and boxes of lenses and of prisms.
#pragma once

#include <memory>

#include "model/work_area_state.h"

namespace quarnex {

// Ten rays of two colours into a prism, on through a convex and a concave lens
// to a plane mirror and two spherical mirrors.
std::unique_ptr<WorkAreaState> TeachingScene();

// Every table full: 360 boundaries and 30 rays.
std::unique_ptr<WorkAreaState> FullScene();

// Thirty rays in a closed square of mirrors: each ends at the piece bound.
std::unique_ptr<WorkAreaState> TrappedScene();

// A closed box of thirty plane mirrors (four walls, the rest back-to-back pairs)
// with ten glass blocks and twenty rays.
std::unique_ptr<WorkAreaState> BoxScene();

// Four mirror walls round thirty ideal lenses (twenty convex, ten concave) and
// twenty rays.
std::unique_ptr<WorkAreaState> LensesScene();

// Four mirror walls round thirty prisms and twenty rays with index factors
// 1 + 0.01 i.
std::unique_ptr<WorkAreaState> PrismsScene();
// FullScene with every table of the optics kit full too: 30 point sources of 36
// rays round the full circle, 30 parallel beams of 30 rays, 30 semicircular and 30
// round glasses and 30 screens: 2010 beams, 480 boundaries.
std::unique_ptr<WorkAreaState> FullKitScene();

}  // namespace quarnex
