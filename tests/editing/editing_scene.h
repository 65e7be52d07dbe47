// SPDX-License-Identifier: GPL-3.0-or-later
// Small scenes for the pointer-rule tests: a zeroed window state with scale 1
// and helpers that append elements.
#pragma once

#include <memory>

#include "editing/element_access.h"
#include "engine/arc_ends.h"
#include "model/work_area_state.h"
#include "platform/recording_canvas.h"
#include "tests/support/scene_builder.h"

namespace quarnex::editing_test {

inline std::unique_ptr<WorkAreaState> NewScene() {
    auto s = std::make_unique<WorkAreaState>();
    s->scale = 1;
    return s;
}

template <class R>
int Add(Table<R>& table, const R& record) {
    scene_builder::Append(table) = record;
    return table.count - 1;
}

inline LightRay Ray(float x1, float y1, float x2, float y2) {
    return {"", x1, y1, x2, y2, 1, 255, 0, 0};
}
inline PlaneMirror Segment(float x1, float y1, float x2, float y2) {
    return {"", x1, y1, x2, y2, 0, 255, 0};
}
inline Lens LensAt(float x1, float y1, float x2, float y2) {
    return {"", x1, y1, x2, y2, 50, 0, 0, 255};
}
inline RectangularGlass Block(float x1, float y1, float x2, float y2) {
    return {"", x1, y1, x2, y2, 1.5f, 0, 255, 255};
}
inline Note NoteAt(float x1, float y1, float x2, float y2) {
    return {"note", x1, y1, x2, y2, 255, 255, 255, 10, "宋体"};
}
inline Prism PrismAt(float x1, float y1, float x2, float y2, float x3, float y3) {
    return {"", x1, y1, x2, y2, x3, y3, 1.5f, 255, 255, 255};
}
// A mirror arc with its end points derived from the angles, as the dialogs store it.
inline SphericalMirror Mirror(float cx, float cy, float r, float from, float to) {
    SphericalMirror m{"", cx, cy, r, from, to, 0, 0, 0, 0, r / 2, 255, 255, 0};
    SetArcEnds<float>(m);
    return m;
}

inline void Select(WorkAreaState& s, int kind, int index) {
    s.selKind = kind;
    VisitTable(s, kind, [&](auto& table) { table.sel = index; });
}

// The full repaint starts with the black background box just outside the image.
inline bool Repainted(const RecordingCanvas& c) {
    for (const Shape& s : c.shapes)
        if (s.kind == ShapeKind::kRectangle && s.left == -1 && s.top == -1) return true;
    return false;
}

}  // namespace quarnex::editing_test
