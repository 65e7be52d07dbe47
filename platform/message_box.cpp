#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace quarnex {

void ShowMessage(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace quarnex
