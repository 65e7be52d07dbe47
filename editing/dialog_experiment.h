// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the experiment properties dialog: the origin in work-area pixels,
// the scale in user units per pixel, the slow-run pace and the description.
#pragma once

#include <string>

#include "editing/dialog_checks.h"
#include "model/work_area_state.h"

namespace quarnex {

struct ExperimentFields {
    EditTexts edits;  // origin and scale, as decimal integers
    int slowSteps = 0;
    std::string memo;  // UTF-8, lines separated by '\n'

    // An OK on fields equal to those the dialog was filled with changes nothing.
    friend bool operator==(const ExperimentFields&, const ExperimentFields&) = default;
};

ExperimentFields Fill(const WorkAreaState& state);

// The smallest and largest scale the dialog takes.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 1000;

// Every box must be a number, and then a whole number, and the scale one from
// kMinScale to kMaxScale: every value is checked before any is taken, so a refused
// OK changes nothing.
CheckResult CheckExperiment(const EditTexts& edits);

// Takes the pace, the origin, the scale and the description; `fields` must have passed
// CheckExperiment.
void Store(const ExperimentFields& fields, WorkAreaState& state);

// The description (experiment text, CR LF between lines) as memo text, and back;
// on the way back every line break becomes CR LF and NUL is dropped, so that the
// file gives the description back as it was.
std::string MemoTextOf(const std::string& description);
std::string DescriptionOf(const std::string& memo);

}  // namespace quarnex
