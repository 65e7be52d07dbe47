// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the ideal lenses: what it shows, what its OK refuses, what
// a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"
#include "platform/numbers.h"

namespace quarnex {

ElementFields Fill(const Lens& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kFocalLength] = FloatToStr(r.f);
    return f;
}

CheckResult CheckLens(const EditTexts& e) {
    if (CheckResult failure = CheckSegment(e)) return failure;
    return RunChecks(e, {{box::kFocalLength, Rule::kNumber}, {box::kFocalLength, Rule::kPositive}});
}

void Store(const ElementFields& f, const UserFrame& frame, Lens& r) {
    StoreSegment(f, frame, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
}

}  // namespace quarnex
