// SPDX-License-Identifier: GPL-3.0-or-later
// The shared main window in both interface languages, and retranslated when the
// language changes while it is open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QToolButton>
#include <memory>

#include "mainwindow/main_window.h"
#include "qt/interface_language.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

// Switching the language takes no window, so the choice outlives each test's window. TearDown puts
// Chinese back so that a test ending in English does not pass it on to the next.
class InterfaceLanguageWindowTest : public testing::Test {
  protected:
    void TearDown() override { SwitchInterfaceLanguage(InterfaceLanguage::kChinese); }
    // The button is found by its Qt object name, which must exist in the window because the
    // pointer found is used directly.
    static QString Hint(const MainWindow& form, const char* button) {
        return form.findChild<QToolButton*>(button)->toolTip();
    }
};

struct HintCase {
    const char* button;
    const char* chinese;
    const char* english;
};
const HintCase kRunHints[] = {
    {"propertiesButton", "属性", "Properties"},
    {"runButton", "运行", "Run"},
    {"stopButton", "停止", "Stop"},
    {"pauseButton", "暂停", "Pause"},
    {"slowRunButton", "慢速", "Slow"},
    {"liveModeButton", "动态运行", "Live run"},
};

TEST_F(InterfaceLanguageWindowTest, TheRunButtonsHintInTheLanguageTheWindowOpensIn) {
    // The switch comes before the window is built, so this covers the texts chosen at
    // construction, not a later retranslation.
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kChinese, InterfaceLanguage::kEnglish}) {
        SwitchInterfaceLanguage(language);
        const MainWindow form;
        for (const HintCase& c : kRunHints)
            EXPECT_EQ(Hint(form, c.button).toStdString(),
                      language == InterfaceLanguage::kChinese ? c.chinese : c.english)
                << c.button;
    }
}

TEST_F(InterfaceLanguageWindowTest, AnOpenWindowFollowsALanguageChangeBothWays) {
    MainWindow form;
    form.show();
    // No event loop turn follows in the test, so the new hint must be in place when the switch
    // returns. The second switch checks the way back on the same window.
    SwitchInterfaceLanguage(InterfaceLanguage::kEnglish);
    EXPECT_EQ(Hint(form, "runButton"), "Run");
    SwitchInterfaceLanguage(InterfaceLanguage::kChinese);
    EXPECT_EQ(Hint(form, "runButton"), QString::fromUtf8("运行"));
}

}  // namespace
}  // namespace quarnex
