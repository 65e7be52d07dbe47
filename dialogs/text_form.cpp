#include "dialogs/text_form.h"

#include <QLineEdit>

#include "dialogs/click_label.h"
#include "dialogs/font_chooser.h"
#include "platform/qt_color.h"

namespace quarnex {
namespace {

constexpr QSize kClient(316, 184);
constexpr int kTextRow = layout::kKindRow;
constexpr int kTextX = 40;
constexpr int kTextWidth = 273;
constexpr int kSampleHeight = 52;

}  // namespace

TTextForm::TTextForm(QWidget* parent) : PropertyForm(parent, "注释", kClient, CheckText) {
    using namespace layout;
    AddEdit(1, "X1:", kMargin, kLeftEditX, kFirstRow, kEditWidth);
    AddEdit(2, "Y1:", kMargin, kLeftEditX, kFirstRow + kRowHeight, kEditWidth);
    AddEdit(3, "X2:", kRightLabelX, kRightEditX, kFirstRow, kEditWidth)->setReadOnly(true);
    AddEdit(4, "Y2:", kRightLabelX, kRightEditX, kFirstRow + kRowHeight, kEditWidth)
        ->setReadOnly(true);
    AddEdit(5, "文字:", kMargin, kTextX, kTextRow, kTextWidth);

    // The sample sits on the work area's black, where the annotation is drawn.
    Label7 = new ClickLabel("按此选择字体", this);
    Label7->setObjectName("Label7");
    Label7->setAutoFillBackground(true);
    Label7->setGeometry(kMargin, kTextRow + kRowHeight + 4, kTextX + kTextWidth - kMargin,
                        kSampleHeight);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FontDialog1 = new FontChooser(this);
    SetSample(Label7->font(), FontDialog1->chosenColor());
    connect(Label7, &ClickLabel::clicked, this, &TTextForm::Label7Click);
}

void TTextForm::Load(const ElementFields& fields) {
    SetTexts(fields.edits);
    QFont font(QString::fromStdString(fields.fontName));
    if (fields.fontSize > 0) font.setPointSize(fields.fontSize);
    SetSample(font, ToQColor(fields.color));
}

ElementFields TTextForm::Fields() const {
    ElementFields fields;
    fields.edits = Texts();
    const QColor color = Label7->palette().color(QPalette::WindowText);
    fields.color = PackColor(color.red(), color.green(), color.blue());
    fields.fontName = Label7->font().family().toStdString();
    fields.fontSize = Label7->font().pointSize();
    return fields;
}

void TTextForm::SetSample(const QFont& font, const QColor& color) {
    Label7->setFont(font);
    QPalette palette = Label7->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, color);
    Label7->setPalette(palette);
}

void TTextForm::Label7Click() {
    if (FontDialog1->Execute()) SetSample(FontDialog1->chosenFont(), FontDialog1->chosenColor());
}

}  // namespace quarnex
