// The boundary and beam tables of a run, rebuilt from the element tables at the
// start of every run and sized for full element tables.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "model/kinds.h"

namespace quarnex {

// 30 plane mirrors, 4 x 30 rectangle edges, 3 x 30 triangle edges and 30 of each
// lens and spherical mirror kind.
inline constexpr int kSegCapacity = 360;
inline constexpr int kBeamCapacity = kTableCapacity;
// A beam ends after this many pieces of path, its final piece included, so that
// mirrors facing each other or total reflection in glass cannot hold a run.
inline constexpr int kMaxPiecesPerBeam = 1000;

struct SegTable {
    int count = 0;
    std::array<seg, kSegCapacity> item{};
    std::array<LineDirection, kSegCapacity> direction{};  // of item[k], for the tracer
};

struct BeamTable {
    int count = 0;  // beam i belongs to light ray i
    std::array<beam, kBeamCapacity> item{};
    // False for a light ray whose tail and head coincide: it has no direction and
    // is not traced.
    std::array<bool, kBeamCapacity> hasDirection{};
};

struct RunTables {
    SegTable allseg;
    BeamTable allbeam;
};

}  // namespace quarnex
