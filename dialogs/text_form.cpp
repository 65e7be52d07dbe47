// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/text_form.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

#include "dialogs/click_label.h"
#include "dialogs/font_chooser.h"
#include "platform/qt_color.h"

namespace quarnex {
namespace {

constexpr QSize kClient(316, 184);
constexpr int kTextRow = layout::kKindRow;
constexpr int kTextX = 40;
constexpr int kTextWidth = 273;
constexpr int kTextCaptionGap = 2;  // "文字:" ends this far before its box
constexpr int kSampleHeight = 52;

}  // namespace

NoteDialog::NoteDialog(QWidget* parent)
    : PropertyForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "注释"), kClient, CheckNote) {
    NewEdit(1, "X1:");
    NewEdit(2, "Y1:");
    // Boxes 3 and 4 refuse typing, but SetTexts still fills them and Texts still returns them.
    NewEdit(3, "X2:")->setReadOnly(true);
    NewEdit(4, "Y2:")->setReadOnly(true);
    NewEdit(5, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "文字:"));

    // The sample sits on the work area's black, where the annotation is drawn.
    Label7 = new ClickLabel(QString(), this);
    Label7->setObjectName("Label7");
    Translate(Label7, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "按此选择字体"));
    // Without this the label would not paint the black Window colour that SetSample puts in its
    // palette.
    Label7->setAutoFillBackground(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fontChooser = new FontChooser(this);
    // Gives the sample a colour and font at once, so Fields has something definite to read even
    // before the first Load.
    SetSample(Label7->font(), fontChooser->chosenColor());
    connect(Label7, &ClickLabel::clicked, this, &NoteDialog::Label7Click);
    // Last, because it runs LayOut, which uses the five boxes and Label7.
    RetranslateUi();
}

void NoteDialog::LayOut() {
    using namespace layout;
    PlaceEdit(1, kMargin, kLeftEditX, kFirstRow, kEditWidth);
    PlaceEdit(2, kMargin, kLeftEditX, kFirstRow + kRowHeight, kEditWidth);
    PlaceEdit(3, kRightLabelX, kRightEditX, kFirstRow, kEditWidth);
    PlaceEdit(4, kRightLabelX, kRightEditX, kFirstRow + kRowHeight, kEditWidth);
    // The text box ends where the sample ends and starts at kTextX, or further right
    // after a longer caption.
    const int captionEnd = BoxesAfter(kMargin, {{5, "", kTextRow}}) - kCaptionGap;
    // A caption 30 pixels wide ends at 38, so the box stays at 40 and is 273 wide. One 50 wide
    // ends at 58 and pushes the box to 60, where it shrinks to 253; the right edge stays at 313
    // both times.
    const int textX = std::max(kTextX, captionEnd + kTextCaptionGap);
    PlaceEdit(5, kMargin, textX, kTextRow, kTextX + kTextWidth - textX);
    Label7->setGeometry(kMargin, kTextRow + kRowHeight + 4, kTextX + kTextWidth - kMargin,
                        kSampleHeight);
}

void NoteDialog::Load(const ElementFields& fields) {
    SetTexts(fields.edits);
    QFont font(QString::fromStdString(fields.fontName));
    // QFont takes only sizes above zero; with any other value the font keeps its default size.
    if (fields.fontSize > 0) font.setPointSize(fields.fontSize);
    SetSample(font, ToQColor(fields.color));
}

ElementFields NoteDialog::Fields() const {
    ElementFields fields;
    fields.edits = Texts();
    // Label7 is the sole store of the chosen font and colour, so what is returned is what the
    // sample shows.
    const QColor color = Label7->palette().color(QPalette::WindowText);
    fields.color = PackColor(color.red(), color.green(), color.blue());
    fields.fontName = Label7->font().family().toStdString();
    // pointSize() is -1 for a font sized in pixels, a value Load passes over.
    fields.fontSize = Label7->font().pointSize();
    return fields;
}

void NoteDialog::SetSample(const QFont& font, const QColor& color) {
    Label7->setFont(font);
    // Starts from the label's own palette so that its other colours are kept.
    QPalette palette = Label7->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, color);
    Label7->setPalette(palette);
}

void NoteDialog::Label7Click() {
    if (fontChooser->Execute()) SetSample(fontChooser->chosenFont(), fontChooser->chosenColor());
}

}  // namespace quarnex
