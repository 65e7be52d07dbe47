// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_checks.h"

#include "editing/dialog_values.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The message of a failed check, or an empty text when it passed.
std::string Failure(const std::string& text, Rule rule) {
    // A lambda, so the message is looked up only when a check fails.
    const auto refused = [] { return InterfaceText("Editing", kBadInputMessage); };
    switch (rule) {
        case Rule::kNumber: return IsNumber(text) ? "" : refused();
        case Rule::kAtLeastOne: return NumberOf(text) >= 1 ? "" : refused();
        case Rule::kPositive: return NumberOf(text) > 0 ? "" : refused();
        case Rule::kDegrees: {
            const double degrees = NumberOf(text);
            // Half-open range: 0 and 359.5 pass, 360 is refused.
            return degrees >= 0 && degrees < 360 ? "" : refused();
        }
        case Rule::kNotEmpty: return SingleLineText(text).empty() ? refused() : "";
        // Passes the conversion's own message through; it counts as a pass when that message is
        // empty.
        case Rule::kWholeNumber: return StrToInt(text).error;
    }
    return "";
}

// What a box with `rule` accepts; the later a rule in the list, the stricter.
struct RuleText {
    Rule rule;
    const char* accepts;
};
// The order of rows matters: AcceptedBy keeps the last match. A new Rule needs a row here, placed
// by its strictness, as well as a case in Failure.
constexpr RuleText kAccepts[] = {
    {Rule::kNotEmpty, QUARNEX_TEXT("Editing", "不能为空")},
    {Rule::kNumber, QUARNEX_TEXT("Editing", "应为有限数")},
    {Rule::kPositive, QUARNEX_TEXT("Editing", "应为大于 0 的有限数")},
    {Rule::kAtLeastOne, QUARNEX_TEXT("Editing", "应为不小于 1 的有限数")},
    {Rule::kDegrees, QUARNEX_TEXT("Editing", "应为 0 到 360 之间的度数 (不含 360)")},
    {Rule::kWholeNumber, QUARNEX_TEXT("Editing", "应为整数")},
};

// What box `edit` accepts by the strictest of the rules `checks` give it.
std::string AcceptedBy(int edit, std::initializer_list<Check> checks) {
    const char* accepts = "";
    // The table is the outer loop, so its order decides and not that of the checks. A box with
    // kNumber and kPositive is described by the kPositive text, even when kNumber is what failed.
    for (const RuleText& text : kAccepts)
        for (const Check& check : checks)
            if (check.edit == edit && check.rule == text.rule) accepts = text.accepts;
    return InterfaceText("Editing", accepts);
}

}  // namespace

CheckFailure BadInput(int edit, std::string accepts) {
    return {edit, InterfaceText("Editing", kBadInputMessage), std::move(accepts)};
}

CheckResult CheckCount(const EditTexts& edits, int edit, int low, int high) {
    const Conversion<int> count = StrToInt(edits[edit]);
    // The conversion is tested before its value is read. Both bounds are included: for 1 to 20,
    // "20" passes and "21" is refused.
    if (count && low <= *count && *count <= high) return std::nullopt;
    return BadInput(edit,
                    InterfaceText("Editing", QUARNEX_TEXT("Editing", "应为 %1 到 %2 之间的整数"),
                                  {IntToStr(low), IntToStr(high)}));
}

CheckResult RunChecks(const EditTexts& edits, std::initializer_list<Check> checks) {
    // Stops at the first failure, so a later rule for the same box can rely on the earlier ones
    // having passed.
    for (const Check& check : checks) {
        std::string message = Failure(edits[check.edit], check.rule);
        if (!message.empty())
            return CheckFailure{check.edit, std::move(message), AcceptedBy(check.edit, checks)};
    }
    return std::nullopt;
}

}  // namespace quarnex
