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

// The texts of a dialog's edit boxes (UTF-8), by box number; slot 0 and the boxes a
// dialog does not have stay empty.
using EditTexts = std::array<std::string, 8>;

// The box numbers by what the boxes hold. A dialog has the boxes of its kind, and
// boxes of different kinds share a number: box 5 is a segment's angle, a prism's
// third x, a spherical mirror's end angle or a note's text.
namespace box {
// Two points: the ends of a segment, the corners of a box or two vertices.
inline constexpr int kX1 = 1, kY1 = 2, kX2 = 3, kY2 = 4;
inline constexpr int kAngle = 5;        // a segment's direction in degrees
inline constexpr int kX3 = 5, kY3 = 7;  // a prism's third vertex
inline constexpr int kIndex = 6;        // a glass's refractive index, a ray's index factor
inline constexpr int kFocalLength = 6;
inline constexpr int kText = 5;  // a note's text
// A spherical mirror, in work-area pixels and degrees.
inline constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kFromAngle = 4, kToAngle = 5;
// A point source: its place (kX1, kY1), its number of rays, the range of its fan
// about its axis and the axis itself, in degrees; its index factor in kIndex.
inline constexpr int kSourceRays = 3, kRangeFrom = 4, kRangeTo = 5, kAim = 7;
// A parallel beam's number of rays (its ends and index factor as above).
inline constexpr int kBeamRays = 7;
// Round and semicircular glass: kCentreX, kCentreY and kRadius in the experiment's
// units, where the flat side faces in degrees, the index in kIndex.
inline constexpr int kFacing = 4;
// The experiment.
inline constexpr int kOriginX = 1, kOriginY = 2, kScale = 3;
}  // namespace box

// The one message of a refused value (marked in context "Editing"; a refusal gives
// it in the interface's language).
inline constexpr char kBadInputMessage[] = QUARNEX_TEXT("Editing", "你输入的数据有误");

struct CheckFailure {
    int edit = 0;         // the box that gets the focus
    std::string message;  // UTF-8
    // What the box accepts, in the interface's language (UTF-8): the dialog puts it
    // under the message after the box's name ("焦距: 应为大于 0 的有限数").
    std::string accepts;
};

// Nothing when every check passed.
using CheckResult = std::optional<CheckFailure>;

// The value in box `edit` is refused with kBadInputMessage; `accepts`, in the
// interface's language, says what it takes.
CheckFailure BadInput(int edit, std::string accepts);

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

// A whole number from `low` to `high` in box `edit` (a source's number of rays).
CheckResult CheckCount(const EditTexts& edits, int edit, int low, int high);

// Applies `checks` in order; kAtLeastOne, kPositive and kDegrees look at the value only, so
// list a kNumber check of the same box before them. A failure says what the box
// accepts by the strictest rule listed for it.
CheckResult RunChecks(const EditTexts& edits, std::initializer_list<Check> checks);

}  // namespace quarnex
