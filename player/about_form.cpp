// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/about_form.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>

#include "mainwindow/licence_notice.h"
#include "mainwindow/product_settings.h"

namespace quarnex {

// Lays out a read-only text above two buttons at fixed positions, which fit because the window
// cannot be resized. All translated wording is set in RetranslateUi, called at the end of
// construction and whenever a LanguageChange event arrives. One button accepts the dialog, the
// other passes the download address out through linkClicked and leaves the window open.
PlayerAboutDialog::PlayerAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("PlayerAboutDialog");
    setWindowTitle(QString::fromUtf8(product::kApplicationTitle));
    setFixedSize(544, 290);

    // Given this dialog as parent, the widget is deleted by Qt along with it; the same holds for
    // the buttons.
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(3, 3, 537, 253);
    Memo1->setReadOnly(true);
    QPalette blueText = Memo1->palette();
    blueText.setColor(QPalette::Text, Qt::blue);
    Memo1->setPalette(blueText);

    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(150, 260, 90, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &PlayerAboutDialog::Button1Click);

    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(260, 260, 200, 26);
    connect(Button2, &QPushButton::clicked, this, &PlayerAboutDialog::Button2Click);
    RetranslateUi();
}

void PlayerAboutDialog::RetranslateUi() {
    // Replaces the whole text, so repeated calls do not pile up. As plain text, characters such as
    // '<' in the inserted values are shown literally.
    Memo1->setPlainText(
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
    // The '&' makes the letter after it the button's keyboard shortcut.
    Button1->setText(tr("确定(&O)"));
    Button2->setText(tr("下载《Zorvath光学实验室》"));
}

void PlayerAboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void PlayerAboutDialog::Button1Click() {
    accept();
}

void PlayerAboutDialog::Button2Click() {
    emit linkClicked(QUrl(QString::fromUtf8(product::kDownloadPage)));
}

}  // namespace quarnex
