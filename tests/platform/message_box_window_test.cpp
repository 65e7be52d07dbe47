// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes as they come up: their texts, and room enough for a
// title bar to show their whole caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <string>
#include <vector>

#include "qt/message_box.h"
#include "tests/support/interface_language_scope.h"
#include "tests/support/modal_windows.h"

namespace quarnex {
namespace {

struct Shown {
    QString caption, text, detail;
    int width = 0;
    bool detailFits = false;  // the detail's label is wide enough for it on one line
};

// Shows the message the way the programs do and notes the box as it came up.
Shown ShowAndNote(const std::string& text, const std::string& detail) {
    Shown shown;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        shown = {box->windowTitle(), box->text(), box->informativeText(), box->width(), false};
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (detail.empty() || label->text() != shown.detail) continue;
            shown.detailFits = label->contentsRect().width() >=
                               label->fontMetrics().horizontalAdvance(shown.detail);
        }
        box->accept();
    });
    ShowMessage(nullptr, text, detail);
    return shown;
}

struct MessageCase {
    const char* name;
    std::string text, detail;
};

class MessageBoxTest : public testing::TestWithParam<MessageCase> {
  protected:
    void SetUp() override { QApplication::setApplicationName("Quarnex Optics Lab"); }
};

TEST_P(MessageBoxTest, IsWideEnoughForItsCaptionBesideTheTitleBarButtons) {
    const Shown shown = ShowAndNote(GetParam().text, GetParam().detail);
    EXPECT_EQ(shown.caption, "Quarnex Optics Lab");
    const int caption = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont))
                            .horizontalAdvance(shown.caption);
    // At least the close, maximize and minimize buttons, each as wide as the bar is high.
    const int buttons = 3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(shown.width, caption + buttons);
}

TEST_P(MessageBoxTest, ShowsTheMessageAsItsTextAndTheDetailOnOneLineUnderIt) {
    const Shown shown = ShowAndNote(GetParam().text, GetParam().detail);
    EXPECT_EQ(shown.text.toStdString(), GetParam().text);
    EXPECT_EQ(shown.detail.toStdString(), GetParam().detail);
    if (!GetParam().detail.empty()) {
        EXPECT_TRUE(shown.detailFits);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageBoxTest,
    testing::Values(MessageCase{"Short", "文件格式不对", ""},
                    MessageCase{"WithAShortDetail", "文件格式不对", "第 2 行: 元件数目 31 超过 30"},
                    MessageCase{"WithALongDetail", "文件格式不对",
                                "第 1 行: 应为 Quarnex Optics Lab V1.0 Velmarin"}),
    [](const auto& test) { return std::string(test.param.name); });

// The buttons of a question: Yes, No, OK and Cancel, those it has.
std::vector<std::string> QuestionButtonTexts(QuestionButtons buttons) {
    std::vector<std::string> texts;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        for (const QMessageBox::StandardButton b :
             {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
            if (QAbstractButton* button = box->button(b))
                texts.push_back(button->text().toStdString());
        box->reject();
    });
    AskQuestion(nullptr, "要保存吗?", buttons);
    return texts;
}

struct QuestionCase {
    QuestionButtons buttons;
    std::vector<std::string> chinese, english;
};

TEST(QuestionBoxTest, ButtonsSpeakTheInterfaceLanguage) {
    const QuestionCase cases[] = {
        {QuestionButtons::kYesNoCancel, {"是(&Y)", "否(&N)", "取消"}, {"&Yes", "&No", "Cancel"}},
        {QuestionButtons::kOkCancel, {"确定", "取消"}, {"OK", "Cancel"}},
    };
    for (const QuestionCase& c : cases) {
        EXPECT_EQ(QuestionButtonTexts(c.buttons), c.chinese);
        const InterfaceLanguageScope english(InterfaceLanguage::kEnglish);
        EXPECT_EQ(QuestionButtonTexts(c.buttons), c.english);
    }
}

}  // namespace
}  // namespace quarnex
