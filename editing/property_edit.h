// SPDX-License-Identifier: GPL-3.0-or-later
// The properties command without its dialogs: which dialog edits the selection (or
// the experiment when nothing is selected), what it shows, its OK check, and what a
// confirmed edit writes back. The desktop's dialogs and the page's show the fields.
#pragma once

#include "editing/dialog_elements.h"
#include "editing/dialog_experiment.h"
#include "engine/line_angle_error.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

// The dialogs, one per record layout; the lens and mirror dialogs serve two kinds.
enum class PropertyDialog : int {
    kNone = -1,  // a reserved kind is selected: it has no dialog
    kExperiment = 0,
    kLightRay = 1,
    kRectangularGlass = 2,
    kPrism = 3,
    kLens = 4,
    kSphericalMirror = 5,
    kPlaneMirror = 6,
    kPlainLine = 7,
    kNote = 8,
    kPointSource = 9,
    kParallelBeam = 10,
    kSemicircularGlass = 11,
    kRoundGlass = 12,
    kScreen = 13,
};

struct PropertyEdit {
    PropertyDialog dialog = PropertyDialog::kExperiment;
    // The selected element's kind code; 0 for the experiment.
    int kind = 0;
    ElementFields element;        // every dialog but the experiment's
    ExperimentFields experiment;  // the experiment's

    friend bool operator==(const PropertyEdit&, const PropertyEdit&) = default;
};

// The dialog of the selection filled from its record, or the experiment's when
// nothing is selected (kNone for a selection without one). A segment whose ends coincide raises
// `error`.
PropertyEdit FillProperties(const WorkAreaState& state, LineAngleError& error);

// The OK check of `edit`'s dialog on its fields.
CheckResult CheckProperties(const PropertyEdit& edit);

// Writes the fields of `edit`, which passed CheckProperties, into the record it was
// filled from (or the experiment); a note's box is measured on `screen`.
void StoreProperties(const PropertyEdit& edit, WorkAreaState& state, Canvas& screen);

}  // namespace quarnex
