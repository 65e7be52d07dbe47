// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the prism: what it shows, what its OK refuses, what
// a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "editing/dialog_values.h"
#include "platform/numbers.h"

namespace quarnex {

ElementFields Fill(const Prism& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kX3] = UserXText(r.x3, frame);
    f.edits[box::kY3] = UserYText(r.y3, frame);
    f.edits[box::kIndex] = FloatToStr(r.n);
    return f;
}

CheckResult CheckPrism(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(e, {{box::kX3, Rule::kNumber},
                         {box::kY3, Rule::kNumber},
                         {box::kIndex, Rule::kNumber},
                         {box::kIndex, Rule::kAtLeastOne}});
}

void Store(const ElementFields& f, const UserFrame& frame, Prism& r) {
    StoreEnds(f, frame, r);
    r.x3 = PixelX(NumberOf(f.edits[box::kX3]), frame);
    r.y3 = PixelY(NumberOf(f.edits[box::kY3]), frame);
    r.n = SingleOf(f.edits[box::kIndex]);
}

}  // namespace quarnex
