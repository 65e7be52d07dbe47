// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/handle_grab.h"

#include "editing/element_families.h"
#include "render/handles.h"

namespace quarnex {

int GrabbedHandle(const WorkAreaState& s, int x, int y) {
    if (!IsReshapeableKind(s.selKind)) return 0;
    const HandleList handles = SelectionHandles(s);
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    int grabbed = 0;
    for (int i = 0; i < handles.count; ++i) {
        const HandlePoint& h = handles.points[i];
        if (h.x - 5 < px && px < h.x + 5 && h.y - 5 < py && py < h.y + 5) {
            grabbed = i + 1;
            // The end drawn last lies on top, so a segment's second end wins.
            if (!IsSegmentKind(s.selKind)) break;
        }
    }
    return grabbed;
}

}  // namespace quarnex
