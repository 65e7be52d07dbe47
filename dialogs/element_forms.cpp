#include "dialogs/element_forms.h"

#include <QLabel>
#include <QLineEdit>

namespace quarnex {
namespace {

// A box that shows a derived value and takes none.
void ShowOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    edit->setEnabled(false);
}

}  // namespace

TGxForm::TGxForm(QWidget* parent) : ColourForm(parent, "光线", CheckGx) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{5, "角度:"}, {6, "折射率倍数:"}});
    ShowOnly(Edit(5));
}

TFxblForm::TFxblForm(QWidget* parent) : ColourForm(parent, "方形介质", CheckFxbl) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{6, "折射率:"}});
}

TSjblForm::TSjblForm(QWidget* parent) : ColourForm(parent, "三角介质", CheckSjbl) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{5, "X3:"}, {7, "Y3:"}});
    AddFieldColumn(layout::kKindRow + 2 * layout::kRowHeight, {{6, "折射率:"}});
}

TTjForm::TTjForm(QWidget* parent) : ColourForm(parent, "凸透镜属性", CheckTj) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{5, "角度:"}, {6, "焦距:"}});
    ShowOnly(Edit(5));
}

TJzForm::TJzForm(QWidget* parent) : ColourForm(parent, "镜子", CheckJz) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{5, "角度:"}});
    ShowOnly(Edit(5));
}

TXdForm::TXdForm(QWidget* parent) : ColourForm(parent, "普通线段属性", CheckJz) {
    AddCornerEdits();
    AddFieldColumn(layout::kKindRow, {{5, "角度:"}});
    ShowOnly(Edit(5));
}

TQmjForm::TQmjForm(QWidget* parent) : ColourForm(parent, "凸面镜", CheckQmj) {
    using namespace layout;
    AddEdit(1, "X1:", kMargin, kLeftEditX, kFirstRow, kEditWidth);
    AddEdit(2, "Y1:", kMargin, kLeftEditX, kFirstRow + kRowHeight, kEditWidth);
    AddEdit(3, "r:", kRightLabelX, kRightEditX, kFirstRow, kEditWidth);
    // "角度:" 从 [Edit4] 到 [Edit5], the two boxes one above the other.
    const QLabel* angle = AddLabel("角度:", kMargin, kKindRow);
    const int fromX = angle->geometry().right() + 4;
    const int boxX = fromX + 18;
    const int boxWidth = kLeftEditX + kEditWidth - boxX;
    AddEdit(4, "从", fromX, boxX, kKindRow, boxWidth);
    AddEdit(5, "到", fromX, boxX, kKindRow + kRowHeight, boxWidth);
    AddEdit(6, "焦距:", kMargin, boxX, kKindRow + 2 * kRowHeight, boxWidth);
    ShowOnly(Edit(6));
}

}  // namespace quarnex
