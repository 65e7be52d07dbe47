#include "editing/dialog_checks.h"

#include "editing/dialog_values.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The message of a failed check, or an empty text when it passed.
std::string Failure(const std::string& text, Rule rule) {
    switch (rule) {
        case Rule::kNumber: return IsNumber(text) ? "" : kBadInputMessage;
        case Rule::kAtLeastOne: return NumberOf(text) >= 1 ? "" : kBadInputMessage;
        case Rule::kPositive: return NumberOf(text) > 0 ? "" : kBadInputMessage;
        case Rule::kDegrees: {
            const double degrees = NumberOf(text);
            return degrees >= 0 && degrees < 360 ? "" : kBadInputMessage;
        }
        case Rule::kNotEmpty: return SingleLineText(text).empty() ? kBadInputMessage : "";
        case Rule::kWholeNumber: return StrToInt(text).error;
    }
    return "";
}

}  // namespace

CheckResult RunChecks(const EditTexts& edits, std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        std::string message = Failure(edits[check.edit], check.rule);
        if (!message.empty()) return CheckFailure{check.edit, std::move(message)};
    }
    return std::nullopt;
}

}  // namespace quarnex
