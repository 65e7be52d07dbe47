// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary and beam tables of a run, rebuilt from the element tables at the
// start of every run and sized for full element tables.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"
#include "model/kinds.h"

namespace quarnex {

// 30 plane mirrors, 4 x 30 rectangle edges, 3 x 30 triangle edges and 30 of each
// lens and spherical mirror kind.
inline constexpr int kBoundaryCapacity = 360;
inline constexpr int kBeamCapacity = kTableCapacity;
// A beam ends after this many pieces of path, its final piece included, so that
// mirrors facing each other or total reflection in glass cannot hold a run.
inline constexpr int kMaxPiecesPerBeam = 1000;

// What the nearest-boundary search reads of the straight boundaries, one column a
// value, in double precision (exact copies of the floats). The bounds are the
// ends' coordinates ordered as IntersectSegment orders them. seg holds the table
// index of each entry, ascending.
//
// Boundaries with a slope (not IsSteepAngle) are met where the lines cross:
struct SlopedColumns {
    int count = 0;
    std::array<int, kBoundaryCapacity> boundary{};
    alignas(16) std::array<double, kBoundaryCapacity> halfTurn{}, slope{}, intercept{};
    alignas(16) std::array<double, kBoundaryCapacity> xLow{}, xHigh{}, yLow{}, yHigh{};
};
// Steep boundaries are met at their first end's x, which lies within their x
// bounds (those whose does not, a NaN, can meet nothing and are left out):
struct SteepColumns {
    int count = 0;
    std::array<int, kBoundaryCapacity> boundary{};
    alignas(16) std::array<double, kBoundaryCapacity> halfTurn{}, x1{}, yLow{}, yHigh{};
};

struct BoundaryTable {
    int count = 0;
    std::array<Boundary, kBoundaryCapacity> item{};
    std::array<LineDirection, kBoundaryCapacity> direction{};  // of item[k], for the tracer
    // item[0 .. straightCount - 1] are straight; the spherical mirror chords follow,
    // and arc[k - straightCount] is the traced arc of chord k.
    int straightCount = 0;
    SlopedColumns sloped;
    SteepColumns steep;
    std::array<Arc, 2 * kTableCapacity> arc{};
    // Of each arc, for the search's first test: centre and squared radius.
    alignas(16) std::array<double, 2 * kTableCapacity> arcCx{}, arcCy{}, arcR2{};
};

struct BeamTable {
    int count = 0;  // beam i belongs to light ray i
    std::array<Beam, kBeamCapacity> item{};
    // False for a light ray whose tail and head coincide: it has no direction and
    // is not traced.
    std::array<bool, kBeamCapacity> hasDirection{};
};

struct RunTables {
    BoundaryTable boundaries;
    BeamTable beams;
    // The beam being traced has drawn no piece yet: its first piece gets no arrow
    // head. A run started in another's slow-run wait traces over the same tables and
    // shares this flag with it.
    bool firstSegment = false;
};

}  // namespace quarnex
