// SPDX-License-Identifier: GPL-3.0-or-later
// The shared main window in both interface languages, and retranslated when the
// language changes while it is open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QToolButton>
#include <memory>

#include "mainwindow/tform1.h"
#include "platform/interface_language.h"
#include "tests/support/interface_language_scope.h"

namespace quarnex {
namespace {

// The chosen language outlives a single form, so TearDown switches back to Chinese and a test that
// ends in English does not affect the next one.
class InterfaceLanguageWindowTest : public testing::Test {
  protected:
    void TearDown() override { SwitchInterfaceLanguage(InterfaceLanguage::kChinese); }
    // Finds the button by its Qt object name, so `button` must name a QToolButton that exists in
    // the form.
    static QString Hint(const TForm1& form, const char* button) {
        return form.findChild<QToolButton*>(button)->toolTip();
    }
};

// A button's object name and the hint expected in each language; the Chinese text is compared as
// UTF-8 bytes.
struct HintCase {
    const char* button;
    const char* chinese;
    const char* english;
};
const HintCase kRunHints[] = {
    {"SpeedButton1", "属性", "Properties"}, {"SpeedButton8", "运行", "Run"},
    {"SpeedButton20", "停止", "Stop"},      {"SpeedButton29", "暂停", "Pause"},
    {"SpeedButton16", "慢速", "Slow"},      {"SpeedButton30", "动态运行", "Live run"},
};

TEST_F(InterfaceLanguageWindowTest, TheRunButtonsHintInTheLanguageTheWindowOpensIn) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kChinese, InterfaceLanguage::kEnglish}) {
        SwitchInterfaceLanguage(language);
        // The form is built after the switch, in each pass, so this covers the hints set at
        // construction and not a later retranslation.
        const TForm1 form;
        for (const HintCase& c : kRunHints)
            EXPECT_EQ(Hint(form, c.button).toStdString(),
                      language == InterfaceLanguage::kChinese ? c.chinese : c.english)
                << c.button;
    }
}

TEST_F(InterfaceLanguageWindowTest, AnOpenWindowFollowsALanguageChangeBothWays) {
    // Here the form exists before the first switch, so the hints can only change by retranslating
    // the open window. Going back to Chinese shows that the change is not one-way.
    TForm1 form;
    form.show();
    SwitchInterfaceLanguage(InterfaceLanguage::kEnglish);
    EXPECT_EQ(Hint(form, "SpeedButton8"), "Run");
    SwitchInterfaceLanguage(InterfaceLanguage::kChinese);
    EXPECT_EQ(Hint(form, "SpeedButton8"), QString::fromUtf8("运行"));
}

}  // namespace
}  // namespace quarnex
