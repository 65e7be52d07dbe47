// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/element_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace quarnex {
namespace {

using layout::kKindRow;
using layout::kRowHeight;

// Defines the concrete element dialogs on top of ColourForm, each with its own caption, check
// function and fields. Most pass their fields to NewCornerFields, which adds the two corner
// points, and leave placement to ColourForm::LayOut. The spherical mirror has a centre and a
// radius instead of corners, so it creates its own field groups and overrides LayOut. Each
// constructor creates its boxes first and calls RetranslateUi last.
constexpr const char* kAngle = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "角度:");
// QT_TRANSLATE_NOOP only marks the text for extraction and yields it untranslated; a later lookup
// has to use the same context, quarnex::PropertyForm.
constexpr const char* kIndexFactor = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "折射率倍数:");
constexpr const char* kRefractiveIndex = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "折射率:");
constexpr const char* kFocalLength = QT_TRANSLATE_NOOP("quarnex::PropertyForm", "焦距:");

// A box that shows a derived value and takes none: its text can still be selected
// and copied, and its background tells it from the boxes that take input.
void ShowOnly(QLineEdit* edit) {
    // Read-only stops typing only; setText from code still works, so the derived value can be
    // refreshed.
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

}  // namespace

LightRayDialog::LightRayDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "光线"), CheckLightRay) {
    // box::kAngle is the key of the box, the plain kAngle its caption. The kIndex box holds a
    // multiplier here, while the glass dialogs use the same key for the refractive index itself.
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow},
                     {box::kIndex, "indexFactorBox", kIndexFactor, kKindRow + kRowHeight}});
    RetranslateUi();
}

RectangularGlassDialog::RectangularGlassDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "方形介质"),
                 CheckRectangularGlass) {
    NewCornerFields({{box::kIndex, "indexBox", kRefractiveIndex, kKindRow}});
    RetranslateUi();
}

PrismDialog::PrismDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "三角介质"), CheckPrism) {
    // The third corner takes the two rows below Y1, which pushes the index down to the fifth row
    // of the column.
    NewCornerFields({{box::kX3, "x3Box", "X3:", kKindRow},
                     {box::kY3, "y3Box", "Y3:", kKindRow + kRowHeight},
                     {box::kIndex, "indexBox", kRefractiveIndex, kKindRow + 2 * kRowHeight}});
    RetranslateUi();
}

LensDialog::LensDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "凸透镜属性"), CheckLens) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow},
                     {box::kFocalLength, "focalLengthBox", kFocalLength, kKindRow + kRowHeight}});
    RetranslateUi();
}

PlaneMirrorDialog::PlaneMirrorDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "镜子"), CheckSegment) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow}});
    RetranslateUi();
}

PlainLineDialog::PlainLineDialog(QWidget* parent)
    : ColourForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "普通线段属性"), CheckSegment) {
    NewCornerFields({{box::kAngle, "angleBox", kAngle, kKindRow}});
    RetranslateUi();
}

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
    // NewCornerFields is not called, so ColourForm's own column lists stay empty and its LayOut
    // would place none of these boxes.
    NewEdits(others_);
    NewEdits(angles_);
    NewEdits(radius_);
    // Has to follow NewEdits(others_), which creates the focal length box.
    ShowOnly(Box(box::kFocalLength));
    // Called here rather than in ColourForm's constructor, where virtual calls would not yet reach
    // this class's LayOut.
    RetranslateUi();
}

// The left half has two caption columns: others_ start at the margin, while the two angle captions
// start after the shared angle label. One x, the largest that any of them needs, lines up all the
// left boxes.
void SphericalMirrorDialog::LayOut() {
    using namespace layout;
    // Placed first because fromX is read from its geometry.
    PlaceLabel(angle_, kMargin, kKindRow);
    const int fromX = angle_->geometry().right() + 1 + kCaptionGap;
    const int x = std::max({kLeftEditX, BoxesAfter(fromX, angles_), BoxesAfter(kMargin, others_)});
    PlaceColumn(kMargin, x, NumberBoxWidth(), others_);
    PlaceColumn(fromX, x, NumberBoxWidth(), angles_);
    // Also places the colour block and sets the dialog's size, from the right edge of the left
    // boxes.
    PlaceRightHalf(x + NumberBoxWidth(), radius_);
}

}  // namespace quarnex
