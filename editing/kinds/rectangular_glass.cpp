// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the rectangular glass block: what it shows, what its OK refuses,
// what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "platform/numbers.h"

namespace quarnex {

ElementFields Fill(const RectangularGlass& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kIndex] = FloatToStr(r.n);
    return f;
}

CheckResult CheckRectangularGlass(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return CheckIndex(e);
}

void Store(const ElementFields& f, const UserFrame& frame, RectangularGlass& r) {
    StoreEnds(f, frame, r);
    r.n = SingleOf(f.edits[box::kIndex]);
}

}  // namespace quarnex
