// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <utility>

namespace quarnex {
namespace {

// The window icon and the minimize, maximize and close buttons, each about as wide
// as the title bar is high.
constexpr int kTitleBarSquares = 4;

// The narrowest a box may be so that a title bar shows its whole caption: the
// caption in the title font, beside the icon and the buttons.
int CaptionRoomWidth(const QMessageBox& box) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int barHeight = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return title.horizontalAdvance(box.windowTitle()) + kTitleBarSquares * barHeight;
}

// QMessageBox sizes itself from its texts, so a short message gave a box narrower
// than its caption and window managers cut the caption. A spacer as wide as the
// caption needs, in a row of its own, widens the layout the box measures. The box
// rebuilds its layout when its texts change: call this once they are set.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = CaptionRoomWidth(box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The detail is one short line; QMessageBox would wrap it to the width of the box.
void KeepDetailOnOneLine(QMessageBox& box, const QString& detail) {
    box.setInformativeText(detail);
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == detail) label->setWordWrap(false);
}

}  // namespace

void ShowMessage(QWidget* parent, const std::string& text, const std::string& detail) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    if (!detail.empty()) KeepDetailOnOneLine(box, QString::fromStdString(detail));
    MakeRoomForCaption(box);
    box.exec();
}

Answer AskQuestion(QWidget* parent, const std::string& text, QuestionButtons buttons) {
    const QMessageBox::StandardButtons offered =
        buttons == QuestionButtons::kYesNoCancel
            ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
            : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::NoIcon, "?", QString::fromStdString(text), offered, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    // The buttons speak the interface's language.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("quarnex::MessageBox", "是(&Y)")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("quarnex::MessageBox", "否(&N)")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("quarnex::MessageBox", "确定")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("quarnex::MessageBox", "取消")}};
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* b = box.button(button))
            b->setText(QCoreApplication::translate("quarnex::MessageBox", caption));
    MakeRoomForCaption(box);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::kYes;
        case QMessageBox::No: return Answer::kNo;
        case QMessageBox::Ok: return Answer::kOk;
        default: return Answer::kCancel;
    }
}

}  // namespace quarnex
