// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_elements.h"

#include "editing/dialog_fields.h"

namespace quarnex {

CheckResult CheckSegment(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    if (CheckResult failure =
            RunChecks(e, {{box::kAngle, Rule::kNumber}, {box::kAngle, Rule::kDegrees}}))
        return failure;
    // Ends far out that are numbers each can still turn to an end beyond single
    // precision ((0, 0) to (3E38, 3E38) turned to 0 degrees); with a scale of one
    // or more the pixels lie no further out than the user coordinates.
    const PointF turned =
        TurnedEnd(NumberOf(e[box::kX1]), NumberOf(e[box::kY1]), NumberOf(e[box::kX2]),
                  NumberOf(e[box::kY2]), NumberOf(e[box::kAngle]) * (kPi / 180));
    if (!std::isfinite(turned.x) || !std::isfinite(turned.y))
        return BadInput(
            box::kAngle,
            InterfaceText("Editing",
                          QUARNEX_TEXT("Editing", "应使转后的端点不超出单精度数的范围")));
    return std::nullopt;
}

}  // namespace quarnex
