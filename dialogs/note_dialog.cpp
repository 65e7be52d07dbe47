// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/note_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

#include "dialogs/click_label.h"
#include "dialogs/font_chooser.h"
#include "qt/qt_color.h"

namespace quarnex {
namespace {

// Edits an annotation's corners and text in boxes, and its font and colour through a sample label.
// The sample is the only store of face, size and colour: Load styles it, a click runs the font
// chooser from its present look, and Fields reads the style back from it. SetSample is the one
// place that changes that look.
constexpr QSize kClient(316, 184);
constexpr int kTextRow = layout::kKindRow;
constexpr int kTextX = 40;
constexpr int kTextWidth = 273;
constexpr int kTextCaptionGap = 2;  // "文字:" ends this far before its box
constexpr int kSampleHeight = 52;

}  // namespace

NoteDialog::NoteDialog(QWidget* parent)
    : PropertyForm(parent, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "注释"), kClient, CheckNote) {
    NewEdit(box::kX1, "x1Box", "X1:");
    NewEdit(box::kY1, "y1Box", "Y1:");
    NewEdit(box::kX2, "x2Box", "X2:")->setReadOnly(true);
    NewEdit(box::kY2, "y2Box", "Y2:")->setReadOnly(true);
    NewEdit(box::kText, "textBox", QT_TRANSLATE_NOOP("quarnex::PropertyForm", "文字:"));

    // The sample sits on the work area's black, where the annotation is drawn.
    fontSample = new ClickLabel(QString(), this);
    fontSample->setObjectName("fontSample");
    Translate(fontSample, QT_TRANSLATE_NOOP("quarnex::PropertyForm", "按此选择字体"));
    // Without this the label would not paint its palette's black background.
    fontSample->setAutoFillBackground(true);
    fontSample->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fontChooser = new FontChooser(this);
    // Needs the chooser, whose initial colour is used; the font is the label's own until Load sets
    // the record's.
    SetSample(fontSample->font(), fontChooser->chosenColor());
    connect(fontSample, &ClickLabel::clicked, this, &NoteDialog::OnFontClicked);
    RetranslateUi();
}

void NoteDialog::LayOut() {
    using namespace layout;
    PlaceEdit(box::kX1, kMargin, kLeftEditX, kFirstRow, kEditWidth);
    PlaceEdit(box::kY1, kMargin, kLeftEditX, kFirstRow + kRowHeight, kEditWidth);
    PlaceEdit(box::kX2, kRightLabelX, kRightEditX, kFirstRow, kEditWidth);
    PlaceEdit(box::kY2, kRightLabelX, kRightEditX, kFirstRow + kRowHeight, kEditWidth);
    // The text box ends where the sample ends and starts at kTextX, or further right
    // after a longer caption.
    const int captionEnd = BoxesAfter(kMargin, {{box::kText, "", "", kTextRow}}) - kCaptionGap;
    // BoxesAfter includes the usual caption gap, taken off above in favour of the narrower one
    // here. A caption ending at 35 leaves the box at 40, 273 wide; one ending at 50 moves it to 52
    // and narrows it to 261. The right edge is 313 both times.
    const int textX = std::max(kTextX, captionEnd + kTextCaptionGap);
    PlaceEdit(box::kText, kMargin, textX, kTextRow, kTextX + kTextWidth - textX);
    fontSample->setGeometry(kMargin, kTextRow + kRowHeight + 4, kTextX + kTextWidth - kMargin,
                            kSampleHeight);
}

void NoteDialog::Load(const ElementFields& fields) {
    SetTexts(fields.edits);
    QFont font(QString::fromStdString(fields.fontName));
    // QFont takes only point sizes above zero; for others the font keeps its default size.
    if (fields.fontSize > 0) font.setPointSize(fields.fontSize);
    SetSample(font, ToQColor(fields.color));
}

// The colour is the sample's text colour, packed again from its red, green and blue; alpha is
// dropped.
ElementFields NoteDialog::Fields() const {
    ElementFields fields;
    fields.edits = Texts();
    const QColor color = fontSample->palette().color(QPalette::WindowText);
    fields.color = PackColor(color.red(), color.green(), color.blue());
    fields.fontName = fontSample->font().family().toStdString();
    fields.fontSize = fontSample->font().pointSize();
    return fields;
}

// Works on a copy of the palette and sets it back, since a label's palette cannot be changed in
// place.
void NoteDialog::SetSample(const QFont& font, const QColor& color) {
    fontSample->setFont(font);
    QPalette palette = fontSample->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, color);
    fontSample->setPalette(palette);
}

// The chooser starts from the sample, not from its own last choice, which may belong to another
// annotation. On a cancel the sample stays as it is.
void NoteDialog::OnFontClicked() {
    const QColor color = fontSample->palette().color(QPalette::WindowText);
    if (fontChooser->Execute(fontSample->font(), color))
        SetSample(fontChooser->chosenFont(), fontChooser->chosenColor());
}

}  // namespace quarnex
