// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog of the convex and concave mirrors.
#include <QLabel>
#include <algorithm>

#include "dialogs/element_dialog_parts.h"
#include "dialogs/element_dialogs.h"

namespace quarnex {

using element_dialog::kAngle;
using element_dialog::kFocalLength;
using element_dialog::ShowOnly;
using layout::kKindRow;
using layout::kRowHeight;

// "角度:" 从 [start angle] 到 [end angle], the two boxes one above the other in the column of X1,
// Y1 and "焦距:".
SphericalMirrorDialog::SphericalMirrorDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "凸面镜"),
                 CheckSphericalMirror),
      angle_(NewLabel(kAngle)),
      angles_{{box::kFromAngle, "fromAngleBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "从"),
               kKindRow},
              {box::kToAngle, "toAngleBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "到"),
               kKindRow + kRowHeight}},
      others_{{box::kCentreX, "centreXBox", "X1:", layout::kFirstRow},
              {box::kCentreY, "centreYBox", "Y1:", layout::kFirstRow + kRowHeight},
              {box::kFocalLength, "focalLengthBox", kFocalLength, kKindRow + 2 * kRowHeight}},
      radius_{{box::kRadius, "radiusBox", "r:", layout::kFirstRow}} {
    // The field lists are members because LayOut needs them again to measure captions and place
    // the boxes made here.
    NewEdits(others_);
    NewEdits(angles_);
    NewEdits(radius_);
    // Must follow NewEdits(others_), which makes this box.
    ShowOnly(Box(box::kFocalLength));
    RetranslateUi();
}

// "从" and "到" alone would not tell what they limit, so the text of angle_, without its colon, goes
// before them.
QString SphericalMirrorDialog::FieldName(int n) const {
    const QString own = PropertyForm::FieldName(n);
    if (n != box::kFromAngle && n != box::kToAngle) return own;
    return WithoutColon(angle_) + ' ' + own;
}

void SphericalMirrorDialog::LayOut() {
    using namespace layout;
    PlaceLabel(angle_, kMargin, kKindRow);
    const int fromX = angle_->geometry().right() + 1 + kCaptionGap;
    // Both columns share one left edge for their boxes, the largest of the three demands: were
    // these 60, 85 and 70, the boxes would all start at 85. The angle captions start at fromX,
    // after "角度:", so they often ask for more room than their own length.
    const int x = std::max({kLeftEditX, BoxesAfter(fromX, angles_), BoxesAfter(kMargin, others_)});
    PlaceColumn(kMargin, x, NumberBoxWidth(), others_);
    PlaceColumn(fromX, x, NumberBoxWidth(), angles_);
    // Measured from the right edge of the left boxes, so a wide caption there moves the radius
    // along.
    PlaceRightHalf(x + NumberBoxWidth(), radius_);
}

}  // namespace quarnex
