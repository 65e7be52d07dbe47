// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/property_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "qt/message_box.h"

namespace quarnex {
namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// QLineEdit keeps this much free at either end of its text.
constexpr int kLineEditInnerMargin = 2;

// Chinese captions are set in "宋体" at 13 pixels; fontconfig picks the face.
QFont CaptionFont() {
    QFont font("宋体");
    font.setPixelSize(13);
    return font;
}

// The widest texts FloatToStr writes for a single-precision value, in the widest digit:
// a sign, "0.000" and 15 significant digits; or a sign, 15 digits with a point and a
// negative two-digit exponent (a single's exponent has at most two).
int WidestNumberAdvance(const QFontMetricsF& metrics) {
    // Digits may differ in width in a proportional face, so the widest is measured instead of
    // assumed. The loop can start at '1' because '0' is the initial candidate.
    QChar widest = '0';
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    // Fourteen digits plus the one written separately make the 15 significant ones. If '8' were
    // widest, the second text would be "-8.88888888888888E-88".
    const QString fraction(14, widest);
    const QString leadingZeros = QString("-0.000") + widest + fraction;
    const QString exponent = QString("-") + widest + "." + fraction + "E-" + widest + widest;
    // Rounded up, since dropping a fraction of a pixel could make the longest number scroll.
    return static_cast<int>(std::ceil(
        std::max(metrics.horizontalAdvance(leadingZeros), metrics.horizontalAdvance(exponent))));
}

// A box shows its text unscrolled when the text and a one-pixel cursor fit inside its
// inner margins, text margins and frame.
int LineEditWidthFor(const QLineEdit& edit, int textAdvance) {
    const QMargins text = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const int inner = textAdvance + 1 + 2 * kLineEditInnerMargin + text.left() + text.right() +
                      contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // The style derives the outer size from the option, so the frame width must be filled in
    // before sizeFromContents is asked.
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.state |= QStyle::State_Sunken;
    return edit.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit.height()), &edit)
        .width();
}

}  // namespace

// Sets up the frame only: window title, button texts and positions of other controls wait for
// RetranslateUi, which the derived constructor calls last because LayOut is still pure virtual
// here. The caption pointer is kept, not copied, so it must outlive the dialog, as a string
// literal does.
PropertyForm::PropertyForm(QWidget* parent, const char* caption, QSize client, CheckFunction check)
    : QDialog(parent),
      check_(check),
      captionContext_(staticMetaObject.className()),
      caption_(caption) {
    setFont(CaptionFont());
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    cancelButton = new QPushButton(this);
    cancelButton->setObjectName("cancelButton");
    okButton = new QPushButton(this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PropertyForm::OnOk);
    connect(cancelButton, &QPushButton::clicked, this, &PropertyForm::OnCancel);
    // Places the buttons, so both must exist by now.
    SetClientSize(client);

    // Measured on a box like the dialog's own, in its font.
    QLineEdit probe;
    // The probe has no parent to inherit a font from, so it gets the dialog's explicitly;
    // polishing then applies the style before anything is measured.
    probe.setFont(font());
    probe.ensurePolished();
    numberBoxWidth_ =
        std::max(layout::kEditWidth,
                 LineEditWidthFor(probe, WidestNumberAdvance(QFontMetricsF(probe.font()))));
}

// Keeps both pointers so that a later change of language can translate the same caption again;
// they must stay valid as long as the dialog uses them.
void PropertyForm::SetCaption(const char* context, const char* text) {
    captionContext_ = context;
    caption_ = text;
    setWindowTitle(QCoreApplication::translate(captionContext_, caption_));
}

void PropertyForm::RetranslateUi() {
    setWindowTitle(QCoreApplication::translate(captionContext_, caption_));
    cancelButton->setText(tr("取消(&C)"));
    okButton->setText(tr("确认(&O)"));
    for (const TranslatedLabel& t : labels_)
        t.label->setText(QCoreApplication::translate(staticMetaObject.className(), t.caption));
    // Last, because BoxesAfter and PlaceLabel measure the texts just set; laying out earlier would
    // use the widths of the previous language.
    LayOut();
}

void PropertyForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void PropertyForm::SetClientSize(QSize client) {
    setFixedSize(client);
    // Worked from the bottom-right corner: a client of 316 by 184 puts both buttons at y 151, OK
    // at x 233 and Cancel at x 150.
    const int buttonY = client.height() - layout::kMargin - kButtonHeight;
    const int okX = client.width() - layout::kMargin - kButtonWidth;
    cancelButton->setGeometry(okX - layout::kMargin - kButtonWidth, buttonY, kButtonWidth,
                              kButtonHeight);
    okButton->setGeometry(okX, buttonY, kButtonWidth, kButtonHeight);
}

EditTexts PropertyForm::Texts() const {
    EditTexts texts;
    // Slots without a box are null and leave their text empty, so a check can index the result by
    // box number whatever the dialog has.
    for (size_t n = 0; n < boxes_.size(); ++n)
        if (boxes_[n]) texts[n] = boxes_[n]->text().toStdString();
    return texts;
}

void PropertyForm::SetTexts(const EditTexts& texts) {
    for (size_t n = 0; n < boxes_.size(); ++n) {
        if (boxes_[n]) {
            boxes_[n]->setText(QString::fromStdString(texts[n]));
            // Long numbers show their leading digits.
            boxes_[n]->setCursorPosition(0);
        }
    }
}

// The label stays blank until RetranslateUi fills it from the list that Translate extends.
QLabel* PropertyForm::NewLabel(const char* caption) {
    auto* label = new QLabel(this);
    Translate(label, caption);
    return label;
}

void PropertyForm::Translate(QLabel* label, const char* caption) {
    labels_.push_back({label, caption});
}

// n indexes arrays of eight, so it must lie in 0 to 7. Using a number twice would leave the first
// box on the dialog but out of reach of Texts and SetTexts.
QLineEdit* PropertyForm::NewEdit(int n, const char* name, const char* caption) {
    editCaptions_[n] = NewLabel(caption);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    boxes_[n] = edit;
    return edit;
}

void PropertyForm::NewEdits(const std::vector<Field>& fields) {
    for (const Field& field : fields) NewEdit(field.n, field.name, field.caption);
}

void PropertyForm::PlaceLabel(QLabel* label, int x, int y) {
    label->move(x, y);
    // Fixing the height first leaves adjustSize only the width to change. The label is as tall as
    // an edit box, which keeps caption and text on one line.
    label->setFixedHeight(layout::kEditHeight);
    label->adjustSize();
}

void PropertyForm::PlaceEdit(int n, int labelX, int x, int y, int width) {
    PlaceLabel(editCaptions_[n], labelX, y);
    boxes_[n]->setGeometry(x, y, width, layout::kEditHeight);
}

// Reads the captions as shown, so they must already be translated. With captions 30 and 42 pixels
// wide at labelX 8, the boxes start at 8 + 42 + 4 = 54.
int PropertyForm::BoxesAfter(int labelX, const std::vector<Field>& fields) const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const Field& field : fields)
        widest = std::max(widest, metrics.horizontalAdvance(editCaptions_[field.n]->text()));
    return labelX + widest + layout::kCaptionGap;
}

void PropertyForm::PlaceColumn(int labelX, int x, int width, const std::vector<Field>& fields) {
    for (const Field& field : fields) PlaceEdit(field.n, labelX, x, field.y, width);
}

void PropertyForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window system's re-showing (after minimising) is no new showing.
    if (!event->spontaneous()) OnShowing();
}

void PropertyForm::OnShowing() {
    // The dialog is reused, so an OK from an earlier showing must not count for this one. An
    // override has to call this version to keep that.
    confirmed_ = false;
}

QString PropertyForm::WithoutColon(const QLabel* caption) {
    QString text = caption->text().trimmed();
    // Accepts the ASCII colon and the full-width one (U+FF1A) that Chinese text uses. The second
    // trim drops a space before the colon, so "Text :" gives "Text".
    if (text.endsWith(':') || text.endsWith(QChar(0xFF1A))) text.chop(1);
    return text.trimmed();
}

QString PropertyForm::FieldName(int n) const {
    return WithoutColon(editCaptions_[n]);
}

// The refusal names the box and what it accepts on the line under the message.
void PropertyForm::OnOk() {
    // A filled result means failure. Its box number must be one this dialog created, because both
    // the caption and the box are dereferenced below.
    if (CheckResult failure = check_(Texts())) {
        const QString detail =
            FieldName(failure->edit) + ": " + QString::fromStdString(failure->accepts);
        ShowMessage(this, failure->message, detail.toStdString());
        QLineEdit* box = boxes_[failure->edit];
        box->setFocus();
        box->selectAll();
        // Returning without accept() keeps the dialog open, with the refused text selected so that
        // typing replaces it.
        return;
    }
    // Set before accept(), which emits the dialog's signals; a slot that reads confirmed() then
    // sees the final value.
    confirmed_ = true;
    accept();
}

void PropertyForm::OnCancel() {
    // confirmed_ needs no change here: it has been false since OnShowing.
    reject();
}

}  // namespace quarnex
