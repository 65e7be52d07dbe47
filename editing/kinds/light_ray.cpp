// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the light ray: what it shows, what its OK refuses, what
// a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "platform/numbers.h"

namespace quarnex {

ElementFields Fill(const LightRay& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kIndex] = FloatToStr(r.nFactor);
    return f;
}

CheckResult CheckLightRay(const EditTexts& e) {
    if (CheckResult failure = CheckSegment(e)) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, LightRay& r) {
    StoreSegment(f, frame, r);
    r.nFactor = SingleOf(f.edits[box::kIndex]);
}

}  // namespace quarnex
