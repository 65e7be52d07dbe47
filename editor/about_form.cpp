#include "editor/about_form.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "editor/product_picture.h"

namespace quarnex {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TAboutForm");
    setWindowTitle("关于Zorvath光学实验室");
    setFixedSize(488, 334);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kProductPictureWidth, kProductPictureHeight);
    Image1->setPixmap(QPixmap::fromImage(ProductPicture()));

    Button1 = new QPushButton("确定(&O)", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(396, 298, 84, 28);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Button1Click() {
    accept();
}

}  // namespace quarnex
