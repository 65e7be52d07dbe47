// SPDX-License-Identifier: GPL-3.0-or-later
// The OK checks of the property dialogs: each dialog lists its edit boxes with the
// rule each must pass, in the order they are checked; the first failure names the
// message and the box that gets the focus.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/interface_text.h"

namespace quarnex {

// The texts of a dialog's edit boxes (UTF-8): edits[n] belongs to EditN; slot 0 and
// the numbers a dialog does not have stay empty.
using EditTexts = std::array<std::string, 8>;

// The one message of a refused value (marked in context "Editing"; a refusal gives
// it in the interface's language).
inline constexpr char kBadInputMessage[] = QUARNEX_TEXT("Editing", "你输入的数据有误");

struct CheckFailure {
    int edit = 0;         // the box that gets the focus
    std::string message;  // UTF-8
};

// Nothing when every check passed.
using CheckResult = std::optional<CheckFailure>;

// The value in box `edit` is refused with kBadInputMessage.
CheckFailure BadInput(int edit);

// A dialog's whole OK check.
using CheckFunction = CheckResult (*)(const EditTexts&);

enum class Rule {
    kNumber,       // IsNumber
    kAtLeastOne,   // a number >= 1 (refractive indices and factors)
    kPositive,     // a number > 0 (focal lengths, radii)
    kDegrees,      // a number from 0 up to but not including 360 (a typed direction)
    kNotEmpty,     // any text that a single-line field keeps (SingleLineText)
    kWholeNumber,  // StrToInt; a failure shows the conversion's own message
};

struct Check {
    int edit;
    Rule rule;
};

// Applies `checks` in order; kAtLeastOne, kPositive and kDegrees look at the value only, so
// list a kNumber check of the same box before them.
CheckResult RunChecks(const EditTexts& edits, std::initializer_list<Check> checks);

}  // namespace quarnex
