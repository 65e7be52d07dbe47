// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the spherical mirrors: what it shows, what its OK refuses, what
// a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/dialog_values.h"
#include "engine/arc_ends.h"
#include "platform/numbers.h"

namespace quarnex {

namespace {

// Centre, radius and angles as entered, and the arc's end points computed from them.
void StoreArc(const EditTexts& e, SphericalMirror& r) {
    r.cx = SingleOf(e[box::kCentreX]);
    r.cy = SingleOf(e[box::kCentreY]);
    r.r = SingleOf(e[box::kRadius]);
    r.fromAngle = RadiansOf(NumberOf(e[box::kFromAngle]));
    r.toAngle = RadiansOf(NumberOf(e[box::kToAngle]));
    SetArcEnds<double>(r);
}

}  // namespace

ElementFields Fill(const SphericalMirror& r, const UserFrame&, LineAngleError&) {
    ElementFields f;
    f.edits[box::kCentreX] = FloatToStr(r.cx);
    f.edits[box::kCentreY] = FloatToStr(r.cy);
    f.edits[box::kRadius] = FloatToStr(r.r);
    f.edits[box::kFromAngle] = DegreesText(r.fromAngle);
    f.edits[box::kToAngle] = DegreesText(r.toAngle);
    f.edits[box::kFocalLength] = FloatToStr(r.f);
    FillColor(r, f);
    return f;
}

CheckResult CheckSphericalMirror(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{box::kCentreX, Rule::kNumber},
                                            {box::kCentreY, Rule::kNumber},
                                            {box::kRadius, Rule::kNumber},
                                            {box::kRadius, Rule::kPositive},
                                            {box::kFromAngle, Rule::kNumber},
                                            {box::kToAngle, Rule::kNumber}}))
        return failure;
    // The arc runs counter-clockwise from the start angle, less than half a turn.
    const double from = NumberOf(e[box::kFromAngle]), to = NumberOf(e[box::kToAngle]);
    if (to <= from || to - from >= 180) return BadInput(box::kFromAngle);
    // A centre and radius that are each a number can still put an arc end beyond
    // single precision (3E38 + 3E38); the centre coordinate that overflows is refused.
    SphericalMirror arc;
    StoreArc(e, arc);
    if (!std::isfinite(arc.xs) || !std::isfinite(arc.xe)) return BadInput(box::kCentreX);
    if (!std::isfinite(arc.ys) || !std::isfinite(arc.ye)) return BadInput(box::kCentreY);
    return std::nullopt;
}

void Store(const ElementFields& f, const UserFrame&, SphericalMirror& r) {
    StoreArc(f.edits, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
    StoreColor(f, r);
}

}  // namespace quarnex
