// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_checks.h"

#include "editing/dialog_values.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The message of a failed check, or an empty text when it passed.
std::string Failure(const std::string& text, Rule rule) {
    const auto refused = [] { return InterfaceText("Editing", kBadInputMessage); };
    switch (rule) {
        case Rule::kNumber: return IsNumber(text) ? "" : refused();
        case Rule::kAtLeastOne: return NumberOf(text) >= 1 ? "" : refused();
        case Rule::kPositive: return NumberOf(text) > 0 ? "" : refused();
        case Rule::kDegrees: {
            // NumberOf reads unreadable text as 0, which lies inside this range, so only a kNumber
            // check listed earlier stops it; 359.5 passes and 360 is refused.
            const double degrees = NumberOf(text);
            return degrees >= 0 && degrees < 360 ? "" : refused();
        }
        case Rule::kNotEmpty: return SingleLineText(text).empty() ? refused() : "";
        // The conversion's error text is passed on as it is, so an empty one counts as a pass.
        case Rule::kWholeNumber: return StrToInt(text).error;
    }
    return "";
}

}  // namespace

CheckFailure BadInput(int edit) {
    return {edit, InterfaceText("Editing", kBadInputMessage)};
}

CheckResult RunChecks(const EditTexts& edits, std::initializer_list<Check> checks) {
    // Stopping at the first failure lets a later rule rely on an earlier one: with kNumber and
    // then kAtLeastOne on box 6, "abc" never reaches the second.
    for (const Check& check : checks) {
        std::string message = Failure(edits[check.edit], check.rule);
        if (!message.empty()) return CheckFailure{check.edit, std::move(message)};
    }
    return std::nullopt;
}

}  // namespace quarnex
