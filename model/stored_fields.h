// The fields an experiment file stores for each record kind, in file order.
#pragma once

#include <type_traits>

#include "model/records.h"

namespace quarnex {

// Calls v.Float, v.Int, v.WholeFloat (a whole number written as a float) and
// v.String on the stored fields of `r`, in file order. One description serves the
// writer and the reader, so the two cannot disagree on the order.
template <class V, class R>
void VisitStoredFields(V& v, R& r) {
    using T = std::remove_const_t<R>;
    if constexpr (std::is_same_v<T, gx> || std::is_same_v<T, fxbl>) {
        v.Float(r.x1), v.Float(r.y1), v.Float(r.x2), v.Float(r.y2);
        if constexpr (std::is_same_v<T, gx>)
            v.Float(r.nFactor);
        else
            v.Float(r.n);
    } else if constexpr (std::is_same_v<T, sjbl>) {
        v.Float(r.x1), v.Float(r.y1), v.Float(r.x2), v.Float(r.y2), v.Float(r.x3), v.Float(r.y3);
        v.Float(r.n);
    } else if constexpr (std::is_same_v<T, lxt>) {
        v.Float(r.x1), v.Float(r.y1), v.Float(r.x2), v.Float(r.y2), v.Float(r.f);
    } else if constexpr (std::is_same_v<T, tmj>) {
        // Files put the arc end points right after the centre, then angles, radius.
        v.Float(r.cx), v.Float(r.cy), v.Float(r.xs), v.Float(r.ys), v.Float(r.xe), v.Float(r.ye);
        v.Float(r.fromAngle), v.Float(r.toAngle), v.Float(r.r);
    } else if constexpr (std::is_same_v<T, jz>) {
        v.Float(r.x1), v.Float(r.y1), v.Float(r.x2), v.Float(r.y2);
    } else {
        static_assert(std::is_same_v<T, text>);
        v.Float(r.x1), v.Float(r.y1), v.Float(r.x2), v.Float(r.y2);
        v.String(r.label), v.WholeFloat(r.fontSize), v.String(r.fontName);
    }
    v.Int(r.red), v.Int(r.green), v.Int(r.blue);
}

}  // namespace quarnex
