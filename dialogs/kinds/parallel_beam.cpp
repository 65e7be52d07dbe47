// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the parallel beam.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kIndexFactor;
using element_dialog::kRays;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the parallel beam's dialog its corner boxes, with the ray count and the index factor in
// two rows below, and passes CheckParallelBeam to the base class.
ParallelBeamDialog::ParallelBeamDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "平行光"), CheckParallelBeam) {
    // The ray count takes the first row below the corners.
    NewCornerFields({{box::kBeamRays, "raysBox", kRays, kKindRow},
                     {box::kIndex, "indexFactorBox", kIndexFactor, kKindRow + kRowHeight}});
    RetranslateUi();
}

}  // namespace quarnex
