#include "player/about_form.h"

#include <QPushButton>
#include <QTextEdit>

#include "mainwindow/product_settings.h"

namespace quarnex {
namespace {

QString AboutText() {
    return QString(
               "《%1》是为中学物理课设计的光学实验室。老师和学生可以用它搭建任何几何光学实验：\n"
               "方形玻璃、三角形玻璃（三棱镜）、理想凸透镜、理想凹透镜、凸面镜、凹面镜、平面镜"
               "和光线，都可以随意摆放、拖动和修改，光路当场画出来。\n\n"
               "你现在看到的实验是用《%1》制作并生成的，它不需要《%1》就能运行：可以运行、"
               "慢速运行、暂停，也可以在动态运行时拖动元件，看光路跟着变化。\n\n"
               "联系我们：%2\n"
               "主页：%3")
        .arg(QString::fromUtf8(product::kProductName), QString::fromUtf8(product::kDevelopersMail),
             QString::fromUtf8(product::kHomePage));
}

}  // namespace

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm11");
    setWindowTitle(QString::fromUtf8(product::kApplicationTitle));
    setFixedSize(544, 290);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(3, 3, 537, 253);
    Memo1->setReadOnly(true);
    QPalette blueText = Memo1->palette();
    blueText.setColor(QPalette::Text, Qt::blue);
    Memo1->setPalette(blueText);
    Memo1->setPlainText(AboutText());

    Button1 = new QPushButton("确定(&O)", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(150, 260, 90, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);

    Button2 = new QPushButton("下载《Zorvath光学实验室》", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(260, 260, 200, 26);
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
}

void TForm11::Button1Click() {
    accept();
}

void TForm11::Button2Click() {
    emit linkClicked(QUrl(QString::fromUtf8(product::kDownloadPage)));
}

}  // namespace quarnex
