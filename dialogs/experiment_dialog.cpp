// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/experiment_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace quarnex {
namespace {

// Builds, lays out, fills and reads back the dialog for an experiment's scale, origin, slow-run
// pace and description. The constructor makes the widgets, and LayOut places them from the pixel
// constants below, widening the dialog when a translated caption needs the room. Load puts a
// record into the widgets and Fields makes a new record from them, so the widgets alone hold the
// values between the two calls.
constexpr QSize kClient(349, 329);
constexpr int kCoordinateRow = 28;
constexpr int kPaceCaptionRow = 56;
constexpr int kPaceRow = 76;
// Leftmost start of the bar; LayOut moves it right when the caption before it is too wide.
constexpr int kBarX = 32;
constexpr QSize kBar(269, 17);
constexpr int kMemoCaptionRow = 96;
constexpr int kMemoRow = 114;
constexpr QSize kMemo(317, 177);
constexpr int kRightX = 176;
// Room for the scale's caption left of its box, in the row of "坐标:".
constexpr int kScaleCaptionWidth = 40;

// Changes only the text role on a copy of the label's palette, so its other colours stay as they
// were.
void MakeBlue(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
}

}  // namespace

ExperimentDialog::ExperimentDialog(QWidget* parent)
    : PropertyForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "实验属性"), kClient,
                   CheckExperiment),
      origin_(NewLabel(QT_TRANSLATE_NOOP("quarnex::PropertyForm", "坐标:"))) {
    NewEdit(box::kScale, "scaleBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "比例:"));
    NewEdit(box::kOriginX, "originXBox", "X:");
    NewEdit(box::kOriginY, "originYBox", "Y:");

    pace_ = NewLabel(QT_TRANSLATE_NOOP("quarnex::PropertyForm", "慢速:"));
    fast_ = NewLabel(QT_TRANSLATE_NOOP("quarnex::PropertyForm", "快"));
    MakeBlue(fast_);
    paceBar = new QScrollBar(Qt::Horizontal, this);
    paceBar->setObjectName("paceBar");
    // The scroll bar clamps what it is given: a record with 1200 slow steps shows as 1000, and
    // Fields then returns 1000.
    paceBar->setRange(0, 1000);
    paceBar->setPageStep(50);
    slow_ = NewLabel(QT_TRANSLATE_NOOP("quarnex::PropertyForm", "慢"));
    MakeBlue(slow_);

    description_ = NewLabel(QT_TRANSLATE_NOOP("quarnex::PropertyForm", "简介:"));
    descriptionBox = new QPlainTextEdit(this);
    descriptionBox->setObjectName("descriptionBox");
    descriptionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Comes last, when all the widgets exist and virtual calls from the base class already reach
    // this class's LayOut and FieldName.
    RetranslateUi();
}

// "X:" and "Y:" say little away from their row, so these two boxes take the origin label's text,
// without its colon, as a prefix; other boxes keep the base class's name.
QString ExperimentDialog::FieldName(int n) const {
    const QString own = PropertyForm::FieldName(n);
    if (n != box::kOriginX && n != box::kOriginY) return own;
    return WithoutColon(origin_) + ' ' + own;
}

// The captions keep their places while they fit, as the Chinese ones do; longer ones
// push their boxes, the bar and the dialog's right edge along.
void ExperimentDialog::LayOut() {
    using namespace layout;
    PlaceLabel(origin_, kMargin, kFirstRow);
    // The scale's box stays at kRightX and its caption grows to the left: at the minimum of 40 the
    // caption starts at 176 - 40 = 136, and a wider one starts further left.
    const int scaleCaption =
        std::max(kScaleCaptionWidth, BoxesAfter(0, {{box::kScale, "", "", kFirstRow}}));
    PlaceEdit(box::kScale, kRightX - scaleCaption, kRightX, kFirstRow, kEditWidth);
    PlaceEdit(box::kOriginX, kMargin, kMargin + 16, kCoordinateRow, kEditWidth);
    PlaceEdit(box::kOriginY, kRightX - 16, kRightX, kCoordinateRow, kEditWidth);

    PlaceLabel(pace_, kMargin, kPaceCaptionRow);
    PlaceLabel(fast_, kMargin, kPaceRow);
    // QRect::right() is the last pixel inside the label, hence the + 1 before the gap. The label
    // must be placed first, since its geometry is read here.
    const int barX = std::max(kBarX, fast_->geometry().right() + 1 + kCaptionGap);
    paceBar->setGeometry(QRect(QPoint(barX, kPaceRow), kBar));
    PlaceLabel(slow_, barX + kBar.width() + 8, kPaceRow);

    PlaceLabel(description_, kMargin, kMemoCaptionRow);
    descriptionBox->setGeometry(QRect(QPoint(kMargin, kMemoRow), kMemo));
    // Needs slow_ in its final place. The width never falls below 349 and grows only when the bar
    // has pushed slow_ far enough right; the height is fixed.
    SetClientSize(QSize(std::max(kClient.width(), slow_->geometry().right() + 1 + kMargin),
                        kClient.height()));
}

void ExperimentDialog::Load(const ExperimentFields& fields) {
    SetTexts(fields.edits);
    paceBar->setValue(fields.slowSteps);
    descriptionBox->setPlainText(QString::fromStdString(fields.memo));
}

// The description goes through UTF-8 both ways, and its line breaks come back as "\n".
ExperimentFields ExperimentDialog::Fields() const {
    ExperimentFields fields;
    fields.edits = Texts();
    fields.slowSteps = paceBar->value();
    fields.memo = descriptionBox->toPlainText().toStdString();
    return fields;
}

}  // namespace quarnex
