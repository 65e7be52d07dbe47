// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about_form.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "editor/product_picture.h"
#include "mainwindow/licence_notice.h"

namespace quarnex {

// Places a picture, a word-wrapped licence text and a default button in a window of fixed size.
// What depends on the language is set only in RetranslateUi, run once by the constructor and again
// by changeEvent when a LanguageChange event arrives.
EditorAboutDialog::EditorAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("EditorAboutDialog");
    setFixedSize(488, 334);

    workArea = new QLabel(this);
    workArea->setObjectName("workArea");
    workArea->setGeometry(0, 0, kProductPictureWidth, kProductPictureHeight);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 291, 380, 40);
    Label1->setWordWrap(true);

    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    // The button spans x 396 to 480, leaving 8 pixels to the right edge at 488; the label ends at
    // 8 + 380 = 388, 8 pixels before the button.
    Button1->setGeometry(396, 298, 84, 28);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &EditorAboutDialog::Button1Click);
    RetranslateUi();
}

void EditorAboutDialog::RetranslateUi() {
    setWindowTitle(tr("关于Zorvath光学实验室"));
    workArea->setPixmap(QPixmap::fromImage(ProductPicture()));
    Label1->setText(LicenceNotice());
    Button1->setText(tr("确定(&O)"));
}

void EditorAboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void EditorAboutDialog::Button1Click() {
    accept();
}

}  // namespace quarnex
