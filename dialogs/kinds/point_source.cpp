// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the point source.
#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kIndexFactor;
using element_dialog::kRays;
using layout::kFirstRow;
using layout::kKindRow;
using layout::kRowHeight;

// Gives the point source's dialog two columns: the place, the ray count and the limits of the
// angle range on the left, the aim and the index factor on the right.
PointSourceDialog::PointSourceDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "点光源"), CheckPointSource) {
    // A source has one point and no second corner, so the columns are listed in full, which leaves
    // the upper right rows free for the aim and the factor.
    NewColumns(
        {{box::kX1, "x1Box", "X1:", kFirstRow},
         {box::kY1, "y1Box", "Y1:", kFirstRow + kRowHeight},
         {box::kSourceRays, "raysBox", kRays, kKindRow},
         {box::kRangeFrom, "fromAngleBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "从:"),
          kKindRow + kRowHeight},
         {box::kRangeTo, "toAngleBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "到:"),
          kKindRow + 2 * kRowHeight}},
        {{box::kAim, "aimBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "方向:"), kFirstRow},
         {box::kIndex, "indexFactorBox", kIndexFactor, kFirstRow + kRowHeight}});
    RetranslateUi();
}

}  // namespace quarnex
