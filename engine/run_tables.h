// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary and beam tables of a run, rebuilt from the element tables at the
// start of every run and sized for full element tables.
#pragma once

#include <array>
#include <cstdint>

#include "engine/boundary_grid.h"
#include "engine/geometry.h"
#include "model/kinds.h"

namespace quarnex {

// 30 plane mirrors, 4 x 30 rectangle edges, 3 x 30 triangle edges, 30 of each
// lens and spherical mirror kind, 30 screens, 30 round glasses and 2 x 30
// semicircular glass sides.
inline constexpr int kBoundaryCapacity = 480;
// The arcs of the spherical mirrors, the semicircular and the round glasses.
inline constexpr int kArcCapacity = 4 * kTableCapacity;
// A beam for every light ray, every ray of the point sources and of the beams.
inline constexpr int kBeamCapacity = kTableCapacity * (1 + kMaxSourceRays + kMaxBeamRays);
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
    // item[0 .. straightCount - 1] are straight; the chords of the arcs follow,
    // and arc[k - straightCount] is the traced arc of chord k.
    int straightCount = 0;
    SlopedColumns sloped;
    SteepColumns steep;
    // Where straight boundary k is in the columns: entry i of the sloped ones, or
    // kSteepPlace + i of the steep ones; kNoPlace for one in neither, which meets
    // nothing.
    static constexpr std::int16_t kSteepPlace = 1024, kNoPlace = -1;
    std::array<std::int16_t, kBoundaryCapacity> columnPlace{};
    std::array<Arc, kArcCapacity> arc{};
    // Of each arc, for the search's first test: centre and squared radius.
    alignas(16) std::array<double, kArcCapacity> arcCx{}, arcCy{}, arcR2{};
    BoundaryGrid grid;
};

// The element a beam leaves: its kind and index, and which of its rays it is (0 for a
// light ray).
struct BeamSource {
    int kind = 0;
    int index = 0;
    int ray = 0;
};

struct BeamTable {
    // Beam i belongs to light ray i for i < the number of light rays; the rays of
    // the point sources follow, then those of the parallel beams.
    int count = 0;
    std::array<Beam, kBeamCapacity> item{};
    // False for a light ray whose tail and head coincide: it has no direction and
    // is not traced.
    std::array<bool, kBeamCapacity> hasDirection{};
    std::array<BeamSource, kBeamCapacity> source{};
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
