// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colour_form.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "dialogs/click_label.h"
#include "qt/qt_color.h"

namespace quarnex {
namespace {

// Builds the shared part of the element dialogs: two columns of number boxes with a colour block
// under the right one. The colour lives in two places, the swatch's palette and the three bars.
// Load writes only the swatch, OnShowing copies it to the bars, and Fields reads the bars, so the
// dialog has to be shown between Load and Fields. From then on a moved bar repaints the swatch,
// and the chooser sets both. Derived constructors hand in their fields, which LayOut later
// measures and places.
constexpr QSize kClient(311, 183);  // the width grows with the columns
constexpr int kBarIndent = 16;      // the bars start after their "R:", "G:", "B:"
constexpr int kBarHeight = 16;
constexpr int kBarRow = 20;
constexpr QSize kSwatch(28, 13);

QScrollBar* NewBar(QWidget* parent, const char* name) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, 255);
    // A page is a sixteenth of the 256 values: fifteen page steps from 0 reach 240, and the
    // sixteenth is clamped to 255.
    bar->setPageStep(16);
    return bar;
}

QLabel* NewBarLabel(QWidget* parent, const char* name, const QString& caption, QColor color) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setFixedHeight(kBarHeight);
    label->adjustSize();
    return label;
}

// A rectangle filled with the colour, framed in the dialog's text colour so that
// white, grey and dark colours all stand out from the dialog.
ClickLabel* NewSwatch(QWidget* parent) {
    auto* swatch = new ClickLabel(QString(), parent);
    swatch->setObjectName("colourSwatch");
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setLineWidth(1);
    // Without this the label would not paint its Window colour, which is where SetPreviewColor
    // puts the element's colour.
    swatch->setAutoFillBackground(true);
    swatch->resize(kSwatch);
    return swatch;
}

}  // namespace

ColourForm::ColourForm(QWidget* parent, const char* caption, CheckFunction check)
    : PropertyForm(parent, caption, kClient, check) {
    colourLabel = new ClickLabel(QString(), this);
    colourLabel->setObjectName("colourLabel");
    Translate(colourLabel, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "颜色:"));
    colourSwatch = NewSwatch(this);
    redBar = NewBar(this, "redBar");
    greenBar = NewBar(this, "greenBar");
    blueBar = NewBar(this, "blueBar");
    barLabels_ = {NewBarLabel(this, "redLabel", "R:", Qt::red),
                  NewBarLabel(this, "greenLabel", "G:", Qt::green),
                  NewBarLabel(this, "blueLabel", "B:", Qt::blue)};
    colourChooser = new QColorDialog(this);
    colourChooser->setObjectName("colourChooser");

    // valueChanged also fires when code moves a bar, so SetBars passes through OnBarMoved too; a
    // bar set to the value it already has emits nothing.
    for (QScrollBar* bar : {redBar, greenBar, blueBar})
        connect(bar, &QScrollBar::valueChanged, this, &ColourForm::OnBarMoved);
    connect(colourLabel, &ClickLabel::clicked, this, &ColourForm::OnColourClicked);
    connect(colourSwatch, &ClickLabel::clicked, this, &ColourForm::OnColourClicked);
}

// The corner boxes take the first two rows, so the kind's fields must bring rows from kKindRow
// down. Both columns are kept because LayOut measures them again.
void ColourForm::NewCornerFields(const std::vector<Field>& kindFields) {
    using namespace layout;
    leftHalf_ = {{box::kX1, "x1Box", "X1:", kFirstRow},
                 {box::kY1, "y1Box", "Y1:", kFirstRow + kRowHeight}};
    leftHalf_.insert(leftHalf_.end(), kindFields.begin(), kindFields.end());
    rightHalf_ = {{box::kX2, "x2Box", "X2:", kFirstRow},
                  {box::kY2, "y2Box", "Y2:", kFirstRow + kRowHeight}};
    NewEdits(leftHalf_);
    NewEdits(rightHalf_);
}

void ColourForm::NewColumns(const std::vector<Field>& left, const std::vector<Field>& right) {
    leftHalf_ = left;
    rightHalf_ = right;
    NewEdits(leftHalf_);
    NewEdits(rightHalf_);
}

// The boxes start at kLeftEditX or further right if a caption needs the room; the right half then
// follows from where they end.
void ColourForm::LayOut() {
    const int x = std::max(layout::kLeftEditX, BoxesAfter(layout::kMargin, leftHalf_));
    PlaceColumn(layout::kMargin, x, NumberBoxWidth(), leftHalf_);
    PlaceRightHalf(x + NumberBoxWidth(), rightHalf_);
}

void ColourForm::PlaceRightHalf(int leftHalfRight, const std::vector<Field>& fields) {
    using namespace layout;
    const int labelX = leftHalfRight + kColumnGap;
    // Keeps at least the standard distance from caption to box, counted from the shifted labelX,
    // and widens it for long captions.
    const int x = std::max(labelX + kRightEditX - kRightLabelX, BoxesAfter(labelX, fields));
    const int right = x + NumberBoxWidth();
    PlaceColumn(labelX, x, NumberBoxWidth(), fields);

    PlaceLabel(colourLabel, labelX, kKindRow);
    // QRect::right() is the last pixel inside, hence the + 1: a caption at 10, 30 wide, has
    // right() 39 and ends at 40. The caption must be placed before its geometry is read.
    colourSwatch->move(colourLabel->geometry().right() + 1 + kCaptionGap,
                       kKindRow + (kEditHeight - colourSwatch->height()) / 2);
    const int barX = labelX + kBarIndent;
    const std::array<QScrollBar*, 3> bars = {redBar, greenBar, blueBar};
    for (size_t n = 0; n < bars.size(); ++n) {
        const int y = kKindRow + kRowHeight + static_cast<int>(n) * kBarRow;
        bars[n]->setGeometry(barX, y, right - barX, kBarHeight);
        barLabels_[n]->move(labelX, y);
    }
    // Only the width follows the contents; the height stays at kClient's, so rows added to either
    // column have to fit within it.
    SetClientSize(QSize(right + kMargin, kClient.height()));
}

void ColourForm::Load(const ElementFields& fields) {
    SetTexts(fields.edits);
    SetPreviewColor(fields.color);
}

// The colour comes from the bars, not the swatch, so after Load alone it would still be that of
// their earlier positions.
ElementFields ColourForm::Fields() const {
    ElementFields fields;
    fields.edits = Texts();
    fields.color = PackColor(redBar->value(), greenBar->value(), blueBar->value());
    return fields;
}

void ColourForm::OnShowing() {
    SetBars(PreviewColor());
    PropertyForm::OnShowing();
}

Color ColourForm::PreviewColor() const {
    return FromQColor(colourSwatch->palette().color(QPalette::Window));
}

void ColourForm::SetPreviewColor(Color color) {
    QPalette palette = colourSwatch->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    colourSwatch->setPalette(palette);
}

// Each bar's change repaints the preview from all three, so the colour is read once
// before the first bar moves.
void ColourForm::SetBars(Color color) {
    // Red is the low byte: 0x0080FF gives red 255, green 128, blue 0. Going from pure red to pure
    // green, the swatch passes through black after the first call and is right after the last.
    redBar->setValue(color & 0xFF);
    greenBar->setValue((color >> 8) & 0xFF);
    blueBar->setValue((color >> 16) & 0xFF);
}

void ColourForm::OnBarMoved() {
    SetPreviewColor(PackColor(redBar->value(), greenBar->value(), blueBar->value()));
}

// The chooser opens at the colour shown, so that its OK without a choice keeps it.
void ColourForm::OnColourClicked() {
    colourChooser->setCurrentColor(ToQColor(PreviewColor()));
    // Cancelling leaves both the swatch and the bars as they were.
    if (colourChooser->exec() != QDialog::Accepted) return;
    const Color chosen = FromQColor(colourChooser->selectedColor());
    SetPreviewColor(chosen);
    SetBars(chosen);
}

}  // namespace quarnex
