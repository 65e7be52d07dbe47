// SPDX-License-Identifier: GPL-3.0-or-later
// The element kinds grouped by how the mouse treats them, by kind code and by
// record type. The record type alone decides the shape: rays, lenses, plane
// mirrors and plain lines are segments; rectangular glass and annotations are
// boxes; the spherical mirrors are arcs.
#pragma once

#include <concepts>

#include "model/kind_table.h"

namespace quarnex {

inline bool IsSegmentKind(int kind) {
    return HasFamily(kind, Family::kSegment);
}

// Kinds whose handles can be grabbed; mirrors and annotations only show theirs.
inline bool IsReshapeableKind(int kind) {
    return IsSegmentKind(kind) || HasFamily(kind, Family::kTriangle) || kind == kRectangularGlass;
}

// Kinds that follow the pointer during a live-mode move. Plain lines and
// annotations carry no light and wait for the release.
inline bool FollowsLiveMove(int kind) {
    return kind == kLightRay || kind == kRectangularGlass || kind == kPrism ||
           kind == kConvexLens || kind == kConcaveLens || kind == kConvexMirror ||
           kind == kConcaveMirror || kind == kPlaneMirror;
}

template <class R>
concept SegmentRecord =
    std::same_as<R, LightRay> || std::same_as<R, Lens> || std::same_as<R, PlaneMirror>;

template <class R>
concept BoxRecord = std::same_as<R, RectangularGlass> || std::same_as<R, Note>;

template <class R>
concept ReshapeableRecord =
    SegmentRecord<R> || std::same_as<R, RectangularGlass> || std::same_as<R, Prism>;

}  // namespace quarnex
