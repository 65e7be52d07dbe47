// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "editor/product_picture.h"
#include "mainwindow/licence_notice.h"

namespace quarnex {

// Lays out a fixed-size about window from three child widgets and fills in their texts and picture
// separately. The constructor sets names, geometry and the button's connection, then calls
// RetranslateUi, which changeEvent calls again on each language change. Clicking the button
// accepts the dialog, which ends a running exec().
EditorAboutDialog::EditorAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("EditorAboutDialog");
    setFixedSize(488, 334);

    workArea = new QLabel(this);
    workArea->setObjectName("workArea");
    workArea->setGeometry(0, 0, kProductPictureWidth, kProductPictureHeight);

    licenceLabel = new QLabel(this);
    licenceLabel->setObjectName("licenceLabel");
    licenceLabel->setGeometry(8, 291, 380, 40);
    licenceLabel->setWordWrap(true);

    okButton = new QPushButton(this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(396, 298, 84, 28);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &EditorAboutDialog::OnOk);
    RetranslateUi();
}

// Writes to all three widgets, so the constructor may call it only after creating them.
void EditorAboutDialog::RetranslateUi() {
    setWindowTitle(tr("关于Zorvath光学实验室"));
    workArea->setPixmap(QPixmap::fromImage(ProductPicture()));
    licenceLabel->setText(LicenceNotice());
    okButton->setText(tr("确定(&O)"));
}

// The base class gets the event too, as QDialog has handling of its own.
void EditorAboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void EditorAboutDialog::OnOk() {
    accept();
}

}  // namespace quarnex
