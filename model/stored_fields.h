// SPDX-License-Identifier: GPL-3.0-or-later
// The fields an experiment file stores for each record kind, in file order.
#pragma once

#include <type_traits>

#include "model/records.h"
#include "platform/interface_text.h"

namespace quarnex {

// Calls v.Float, v.Int, v.WholeFloat (a whole number written as a float) and
// v.String on the stored fields of `r`, in file order, with the names that messages
// give the floats and texts (those of the texts marked in context "ExperimentFile").
// One description serves the writer, the reader and the check before a save, so they
// cannot disagree on the order.
template <class V, class R>
void VisitStoredFields(V& v, R& r) {
    using T = std::remove_const_t<R>;
    if constexpr (std::is_same_v<T, LightRay> || std::is_same_v<T, RectangularGlass>) {
        v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
        if constexpr (std::is_same_v<T, LightRay>)
            v.Float(r.nFactor, "nFactor");
        else
            v.Float(r.n, "n");
    } else if constexpr (std::is_same_v<T, Prism>) {
        v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
        v.Float(r.x3, "x3"), v.Float(r.y3, "y3"), v.Float(r.n, "n");
    } else if constexpr (std::is_same_v<T, Lens>) {
        v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
        v.Float(r.f, "f");
    } else if constexpr (std::is_same_v<T, SphericalMirror>) {
        // Files put the arc end points right after the centre, then angles, radius.
        v.Float(r.cx, "cx"), v.Float(r.cy, "cy");
        v.Float(r.xs, "xs"), v.Float(r.ys, "ys"), v.Float(r.xe, "xe"), v.Float(r.ye, "ye");
        v.Float(r.fromAngle, "fromAngle"), v.Float(r.toAngle, "toAngle"), v.Float(r.r, "r");
    } else if constexpr (std::is_same_v<T, PlaneMirror>) {
        v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
    } else {
        static_assert(std::is_same_v<T, Note>);
        v.Float(r.x1, "x1"), v.Float(r.y1, "y1"), v.Float(r.x2, "x2"), v.Float(r.y2, "y2");
        v.String(r.label, QUARNEX_TEXT("ExperimentFile", "文字")), v.WholeFloat(r.fontSize);
        v.String(r.fontName, QUARNEX_TEXT("ExperimentFile", "字体名"));
    }
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
