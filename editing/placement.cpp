// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editing/element_access.h"
#include "editing/element_families.h"
#include "editing/kind_rules.h"

namespace quarnex {

// Reads and rewrites the selected record's position through VisitSelected. A drag takes
// ReferencePoint at the press, then MovedReference turns each pointer coordinate into a target for
// PlaceSelection. The grab size and grabHandle must already be set by that press.
int MovedReference(int pointer, int grab) {
    // Widened first, since int subtraction could overflow: pointer 100 with grab -2147483648 gives
    // 2147483748, clamped to 2147483647.
    const std::int64_t moved = static_cast<std::int64_t>(pointer) - grab;
    return static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

PointF ReferencePoint(const WorkAreaState& s) {
    PointF p;
    VisitSelected(s, [&](const auto& r) { p = Reference(r); });
    return p;
}

void PlaceSelection(WorkAreaState& s, int nx, int ny) {
    VisitSelected(s, [&](auto& r) { Place(r, nx, ny, s.grabW, s.grabH); });
}

void ShiftSelectionTo(WorkAreaState& s, int x, int y) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        // The size comes from the box's own corners, not from grabW and grabH, which belong to the
        // last press.
        if constexpr (BoxRecord<R>)
            Place(r, x, y, static_cast<double>(r.x2) - r.x1, static_cast<double>(r.y2) - r.y1);
        else
            Place(r, x, y, 0, 0);
    });
}

void PlaceGrabbedHandle(WorkAreaState& s, int x, int y) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (ReshapeableRecord<R>) SetHandle(r, s.grabHandle, x, y);
    });
}

}  // namespace quarnex
