#include "dialogs/element_forms.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace quarnex {
namespace {

using layout::kKindRow;
using layout::kRowHeight;

// A box that shows a derived value and takes none: its text can still be selected
// and copied, and its background tells it from the boxes that take input.
void ShowOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    // The box takes the colour of the dialog around it, from the palette's Window role.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

}  // namespace

TGxForm::TGxForm(QWidget* parent) : ColourForm(parent, "光线", CheckGx) {
    LayOutCornerForm({{5, "角度:", kKindRow}, {6, "折射率倍数:", kKindRow + kRowHeight}});
}

TFxblForm::TFxblForm(QWidget* parent) : ColourForm(parent, "方形介质", CheckFxbl) {
    LayOutCornerForm({{6, "折射率:", kKindRow}});
}

TSjblForm::TSjblForm(QWidget* parent) : ColourForm(parent, "三角介质", CheckSjbl) {
    LayOutCornerForm({{5, "X3:", kKindRow},
                      {7, "Y3:", kKindRow + kRowHeight},
                      {6, "折射率:", kKindRow + 2 * kRowHeight}});
}

TTjForm::TTjForm(QWidget* parent) : ColourForm(parent, "凸透镜属性", CheckTj) {
    LayOutCornerForm({{5, "角度:", kKindRow}, {6, "焦距:", kKindRow + kRowHeight}});
}

TJzForm::TJzForm(QWidget* parent) : ColourForm(parent, "镜子", CheckJz) {
    LayOutCornerForm({{5, "角度:", kKindRow}});
}

TXdForm::TXdForm(QWidget* parent) : ColourForm(parent, "普通线段属性", CheckJz) {
    LayOutCornerForm({{5, "角度:", kKindRow}});
}

TQmjForm::TQmjForm(QWidget* parent) : ColourForm(parent, "凸面镜", CheckQmj) {
    using namespace layout;
    // "角度:" 从 [Edit4] 到 [Edit5], the two boxes one above the other in the column
    // of X1, Y1 and "焦距:".
    const QLabel* angle = AddLabel("角度:", kMargin, kKindRow);
    const int fromX = angle->geometry().right() + 1 + kCaptionGap;
    const std::vector<Field> angles = {{4, "从", kKindRow}, {5, "到", kKindRow + kRowHeight}};
    const std::vector<Field> others = {{1, "X1:", kFirstRow},
                                       {2, "Y1:", kFirstRow + kRowHeight},
                                       {6, "焦距:", kKindRow + 2 * kRowHeight}};
    const int x = std::max({kLeftEditX, BoxesAfter(fromX, angles), BoxesAfter(kMargin, others)});
    AddColumn(kMargin, x, NumberBoxWidth(), others);
    AddColumn(fromX, x, NumberBoxWidth(), angles);
    ShowOnly(Edit(6));
    PlaceRightHalf(x + NumberBoxWidth(), {{3, "r:", kFirstRow}});
}

}  // namespace quarnex
