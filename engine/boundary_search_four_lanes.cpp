// SPDX-License-Identifier: GPL-3.0-or-later
// The search on four lanes. On x86-64 this file alone is compiled for AVX2, and it
// runs only where the processor has it (HasFourLanes); elsewhere it is plain code.
#include "engine/boundary_search.h"
#include "engine/boundary_search_lanes.h"

namespace quarnex {

bool HasFourLanes() {
#if defined(QUARNEX_FOUR_LANES)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

Hit NearestBoundaryOnFourLanes(const BoundaryTable& boundaries, const BeamProbe& probe,
                               int previousBoundary) {
    return LaneSearch<4>::Search(boundaries, probe, previousBoundary);
}

}  // namespace quarnex
