/*
 * Builds each modal Qt message box on the stack, blocks until it closes and, for a question, turns
 * the button that ended it into an Answer.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace quarnex {

void ShowMessage(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

Answer AskQuestion(QWidget* parent, const std::string& text, QuestionButtons buttons) {
    const QMessageBox::StandardButtons offered =
        buttons == QuestionButtons::kYesNoCancel
            ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
            : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::NoIcon, "?", QString::fromStdString(text), offered, parent);
    // Both button sets include Cancel, so the box already holds the button named here.
    box.setEscapeButton(QMessageBox::Cancel);
    // The buttons speak the interface's language.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "是(&Y)"},
        {QMessageBox::No, "否(&N)"},
        {QMessageBox::Ok, "确定"},
        {QMessageBox::Cancel, "取消"}};
    // The table covers both sets: button() gives null for a button not offered, so with kOkCancel
    // the Yes and No rows are skipped.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(caption));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::kYes;
        case QMessageBox::No:
            return Answer::kNo;
        case QMessageBox::Ok:
            return Answer::kOk;
        // Cancel lands here, and so does Escape through the escape button set above.
        default:
            return Answer::kCancel;
    }
}

}  // namespace quarnex
