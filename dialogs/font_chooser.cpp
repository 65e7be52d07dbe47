// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/font_chooser.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarnex {

// Joins Qt's font dialog, a colour button and its own confirm and cancel buttons in one modal
// dialog. Execute seeds it, runs it and takes over the result; while it is open the colour lives
// in pendingColor_, and font_ and color_ change only on confirmation, so the accessors still give
// the last confirmed choice after a cancel. A change of language replaces the embedded font
// dialog.
FontChooser::FontChooser(QWidget* parent) : QDialog(parent), font_("MS Sans Serif", 8) {
    setObjectName("fontChooser");
    setModal(true);

    fonts_ = NewFontDialog();

    colorButton_ = new QPushButton(this);
    colorButton_->setObjectName("ColorButton");
    connect(colorButton_, &QPushButton::clicked, this, &FontChooser::ChooseColor);

    auto* buttons = new QDialogButtonBox(this);
    // Made without text, which RetranslateUi supplies; the role decides whether a click accepts or
    // rejects.
    okButton_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancelButton_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    colorCaption_ = new QLabel(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colorCaption_);
    bottom->addWidget(colorButton_);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* column = new QVBoxLayout(this);
    column->addWidget(fonts_);
    column->addLayout(bottom);
    RetranslateUi();
}

// The platform's font chooser, embedded without its own buttons.
QFontDialog* FontChooser::NewFontDialog() {
    auto* fonts = new QFontDialog(this);
    // A QDialog is a window of its own by default; as a plain widget it can sit in the column
    // layout.
    fonts->setWindowFlags(Qt::Widget);
    // The outer dialog has the buttons, and a native font dialog could not be embedded.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setSizeGripEnabled(false);
    return fonts;
}

void FontChooser::RetranslateUi() {
    setWindowTitle(tr("字体"));
    colorCaption_->setText(tr("颜色:"));
    colorButton_->setText(tr("颜色..."));
    okButton_->setText(tr("确认(&O)"));
    cancelButton_->setText(tr("取消(&C)"));
}

// Qt's font chooser names its writing systems once, when it is made: a new one
// speaks the language now in force.
void FontChooser::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        QFontDialog* fresh = NewFontDialog();
        // replaceWidget hands back the layout item of the old widget, which the caller must
        // delete; the widget itself is not part of it and is deleted separately.
        delete layout()->replaceWidget(fonts_, fresh);
        delete fonts_;
        fonts_ = fresh;
    }
    QDialog::changeEvent(event);
}

bool FontChooser::Execute(const QFont& font, const QColor& color) {
    fonts_->setCurrentFont(font);
    // The face Qt really shows for `font`, read before the user can change it, to compare with the
    // result below.
    const QString shownFamily = fonts_->currentFont().family();
    // A QDialog hides itself when it is accepted or rejected, as by Escape, so the embedded one is
    // shown again for each run.
    fonts_->setVisible(true);
    pendingColor_ = color;
    ShowPendingColor();
    if (exec() != QDialog::Accepted) return false;
    font_ = fonts_->currentFont();
    if (font_.family() == shownFamily) font_.setFamily(font.family());
    color_ = pendingColor_;
    return true;
}

void FontChooser::ShowPendingColor() {
    QPixmap swatch(24, 12);
    swatch.fill(pendingColor_);
    colorButton_->setIcon(QIcon(swatch));
}

void FontChooser::ChooseColor() {
    const QColor chosen = QColorDialog::getColor(pendingColor_, this, tr("颜色"));
    // An invalid colour means that the colour dialog was cancelled; the pending one stays.
    if (!chosen.isValid()) return;
    pendingColor_ = chosen;
    ShowPendingColor();
}

}  // namespace quarnex
