#include "dialogs/colour_form.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "dialogs/click_label.h"

namespace quarnex {
namespace {

constexpr QSize kClient(311, 183);
constexpr int kBarX = 176;
constexpr int kBarWidth = 129;
constexpr int kBarHeight = 16;
constexpr int kBarRow = 20;

QColor ToQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Color FromQColor(const QColor& c) {
    return PackColor(c.red(), c.green(), c.blue());
}

QScrollBar* NewBar(QWidget* parent, const char* name, int y) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, 255);
    bar->setPageStep(16);
    bar->setGeometry(kBarX, y, kBarWidth, kBarHeight);
    return bar;
}

QLabel* NewBarLabel(QWidget* parent, const char* name, const QString& caption, QColor color,
                    int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(layout::kRightLabelX, y);
    label->setFixedHeight(kBarHeight);
    label->adjustSize();
    return label;
}

}  // namespace

ColourForm::ColourForm(QWidget* parent, const QString& caption, CheckFunction check)
    : PropertyForm(parent, caption, kClient, check) {
    Label5 = new ClickLabel("颜色:", this);
    Label5->setObjectName("Label5");
    Label5->move(layout::kRightLabelX, layout::kKindRow);
    Label5->setFixedHeight(layout::kEditHeight);
    Label5->adjustSize();
    const int firstBar = layout::kKindRow + layout::kRowHeight;
    ScrollBar1 = NewBar(this, "ScrollBar1", firstBar);
    ScrollBar2 = NewBar(this, "ScrollBar2", firstBar + kBarRow);
    ScrollBar3 = NewBar(this, "ScrollBar3", firstBar + 2 * kBarRow);
    NewBarLabel(this, "Label8", "R:", Qt::red, firstBar);
    NewBarLabel(this, "Label9", "G:", Qt::green, firstBar + kBarRow);
    NewBarLabel(this, "Label10", "B:", Qt::blue, firstBar + 2 * kBarRow);
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName("ColorDialog1");

    for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3})
        connect(bar, &QScrollBar::valueChanged, this, &ColourForm::ScrollBar1Change);
    connect(Label5, &ClickLabel::clicked, this, &ColourForm::Label5Click);
}

void ColourForm::AddCornerEdits() {
    using namespace layout;
    AddEdit(1, "X1:", kMargin, kLeftEditX, kFirstRow, kEditWidth);
    AddEdit(2, "Y1:", kMargin, kLeftEditX, kFirstRow + kRowHeight, kEditWidth);
    AddEdit(3, "X2:", kRightLabelX, kRightEditX, kFirstRow, kEditWidth);
    AddEdit(4, "Y2:", kRightLabelX, kRightEditX, kFirstRow + kRowHeight, kEditWidth);
}

void ColourForm::Load(const ElementFields& fields) {
    SetTexts(fields.edits);
    SetPreviewColor(fields.color);
}

ElementFields ColourForm::Fields() const {
    ElementFields fields;
    fields.edits = Texts();
    fields.color = PackColor(ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value());
    return fields;
}

void ColourForm::FormShow() {
    SetBars(PreviewColor());
    PropertyForm::FormShow();
}

Color ColourForm::PreviewColor() const {
    return FromQColor(Label5->palette().color(QPalette::WindowText));
}

void ColourForm::SetPreviewColor(Color color) {
    QPalette palette = Label5->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    Label5->setPalette(palette);
}

// Each bar's change repaints the preview from all three, so the colour is read once
// before the first bar moves.
void ColourForm::SetBars(Color color) {
    ScrollBar1->setValue(color & 0xFF);
    ScrollBar2->setValue((color >> 8) & 0xFF);
    ScrollBar3->setValue((color >> 16) & 0xFF);
}

void ColourForm::ScrollBar1Change() {
    SetPreviewColor(PackColor(ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value()));
}

void ColourForm::Label5Click() {
    if (ColorDialog1->exec() != QDialog::Accepted) return;
    const Color chosen = FromQColor(ColorDialog1->selectedColor());
    SetPreviewColor(chosen);
    SetBars(chosen);
}

}  // namespace quarnex
