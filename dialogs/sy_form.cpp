/*
 * Builds the fixed-size dialog for an experiment's coordinates, scale, slow-run pace and
 * description. Load copies an ExperimentFields into the controls and Fields collects a new one
 * from them, so between the two calls the controls themselves hold the values. The edit boxes
 * travel as plain text through the base form, which runs CheckSy on them at OK; the pace and the
 * description are not part of that check.
 */
#include "dialogs/sy_form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quarnex {
namespace {

constexpr QSize kClient(349, 329);
constexpr int kCoordinateRow = 28;
constexpr int kPaceCaptionRow = 56;
constexpr int kPaceRow = 76;
constexpr int kBarX = 32;
constexpr QSize kBar(269, 17);
constexpr int kMemoCaptionRow = 96;
constexpr int kMemoRow = 114;
constexpr QSize kMemo(317, 177);
constexpr int kRightX = 176;
// Room for the scale's caption left of its box, in the row of "坐标:".
constexpr int kScaleCaptionWidth = 40;

void MakeBlue(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
}

}  // namespace

TSyForm::TSyForm(QWidget* parent) : PropertyForm(parent, "实验属性", kClient, CheckSy) {
    using namespace layout;
    AddLabel("坐标:", kMargin, kFirstRow);
    AddEdit(3, "比例:", kRightX - kScaleCaptionWidth, kRightX, kFirstRow, kEditWidth);
    AddEdit(1, "X:", kMargin, kMargin + 16, kCoordinateRow, kEditWidth);
    AddEdit(2, "Y:", kRightX - 16, kRightX, kCoordinateRow, kEditWidth);

    AddLabel("慢速:", kMargin, kPaceCaptionRow);
    MakeBlue(AddLabel("快", kMargin, kPaceRow));
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    // The bar clamps what it is given, so a slowSteps of 1500 passed to Load comes back from
    // Fields as 1000.
    ScrollBar1->setRange(0, 1000);
    ScrollBar1->setPageStep(50);
    ScrollBar1->setGeometry(QRect(QPoint(kBarX, kPaceRow), kBar));
    // Starts 8 pixels past the bar's right end: 32 + 269 + 8 = 309.
    MakeBlue(AddLabel("慢", kBarX + kBar.width() + 8, kPaceRow));

    AddLabel("简介:", kMargin, kMemoCaptionRow);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(QRect(QPoint(kMargin, kMemoRow), kMemo));
}

void TSyForm::Load(const ExperimentFields& fields) {
    SetTexts(fields.edits);
    ScrollBar1->setValue(fields.slowSteps);
    Memo1->setPlainText(QString::fromStdString(fields.memo));
}

ExperimentFields TSyForm::Fields() const {
    ExperimentFields fields;
    fields.edits = Texts();
    fields.slowSteps = ScrollBar1->value();
    fields.memo = Memo1->toPlainText().toStdString();
    return fields;
}

}  // namespace quarnex
