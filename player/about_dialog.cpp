// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/about_dialog.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>

#include "mainwindow/licence_notice.h"
#include "product/product_settings.h"

namespace quarnex {

// Builds a fixed-size window with a read-only text and two buttons, and leaves their wording to
// RetranslateUi, which runs once here and again on each language change. The OK button closes the
// dialog; the download button only emits linkClicked, so the receiver of the signal does the
// opening.
PlayerAboutDialog::PlayerAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("PlayerAboutDialog");
    setWindowTitle(QString::fromUtf8(product::kApplicationTitle));
    setFixedSize(544, 290);

    aboutText = new QTextEdit(this);
    aboutText->setObjectName("aboutText");
    aboutText->setGeometry(3, 3, 537, 253);
    aboutText->setReadOnly(true);
    // palette() gives a reference to a constant palette, so a copy is changed and set back.
    QPalette blueText = aboutText->palette();
    blueText.setColor(QPalette::Text, Qt::blue);
    aboutText->setPalette(blueText);

    okButton = new QPushButton(this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(150, 260, 90, 26);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PlayerAboutDialog::OnOk);

    downloadButton = new QPushButton(this);
    downloadButton->setObjectName("downloadButton");
    downloadButton->setGeometry(260, 260, 200, 26);
    connect(downloadButton, &QPushButton::clicked, this, &PlayerAboutDialog::OnDownload);
    // Has to follow the creation of all three widgets, since it uses their pointers unchecked.
    RetranslateUi();
}

void PlayerAboutDialog::RetranslateUi() {
    // Both values go into one arg call, so a "%2" inside the first is not replaced. The licence
    // notice is added afterwards, which keeps percent signs in it as they are.
    aboutText->setPlainText(
        tr("《Zorvath光学实验室》是为中学物理课设计的光学实验室。老师和学生可以用它搭建任何几何光学"
           "实验：\n"
           "方形玻璃、三角形玻璃（三棱镜）、理想凸透镜、理想凹透镜、凸面镜、凹面镜、平面镜"
           "和光线，都可以随意摆放、拖动和修改，光路当场画出来。\n\n"
           "你现在看到的实验是用《Zorvath光学实验室》制作并生成的，它不需要《Zorvath光学实验室》就"
           "能运行：可以运行、"
           "慢速运行、暂停，也可以在动态运行时拖动元件，看光路跟着变化。\n\n"
           "联系我们：%1\n"
           "主页：%2")
            .arg(QString::fromUtf8(product::kDevelopersMail),
                 QString::fromUtf8(product::kHomePage)) +
        "\n\n" + LicenceNotice());
    okButton->setText(tr("确定(&O)"));
    downloadButton->setText(tr("下载《Zorvath光学实验室》"));
}

// The event goes on to QDialog in either case, so the base class still does its own handling.
void PlayerAboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void PlayerAboutDialog::OnOk() {
    accept();
}

void PlayerAboutDialog::OnDownload() {
    emit linkClicked(QUrl(QString::fromUtf8(product::kDownloadPage)));
}

}  // namespace quarnex
