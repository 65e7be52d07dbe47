// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/interface_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include "model/experiment_file.h"
#include "platform/interface_text.h"

namespace quarnex {
namespace {

// Checks how the interface language is chosen, remembered and put in force. A locale gives the
// default, a choice stored in QSettings overrides it, and installing a language switches both Qt's
// own texts and the program's. The installing tests need a running QCoreApplication.
struct LocaleCase {
    const char* name;
    InterfaceLanguage language;
};

TEST(InterfaceLanguage, ChineseForEveryChineseLocaleEnglishForTheRest) {
    const LocaleCase cases[] = {
        {"zh_CN", InterfaceLanguage::kChinese}, {"zh_TW", InterfaceLanguage::kChinese},
        {"zh_HK", InterfaceLanguage::kChinese}, {"en_US", InterfaceLanguage::kEnglish},
        {"de_DE", InterfaceLanguage::kEnglish}, {"ja_JP", InterfaceLanguage::kEnglish},
        {"C", InterfaceLanguage::kEnglish},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(LanguageOfLocale(QLocale(c.name)), c.language) << c.name;
}

TEST(InterfaceLanguage, TheRememberedChoiceWinsOverTheLocale) {
    QSettings settings("Zorvath", "raybench");
    // Both languages are tried, so at least one of them differs from what the system locale would
    // give, and the stored choice must win there.
    for (const InterfaceLanguage language :
         {InterfaceLanguage::kEnglish, InterfaceLanguage::kChinese}) {
        RememberInterfaceLanguage(settings, language);
        EXPECT_EQ(ChosenInterfaceLanguage(settings), language);
    }
    // With the key gone, the choice falls back to the system locale. This also keeps the test from
    // leaving its last choice in the stored settings.
    settings.remove("interfaceLanguage");
    EXPECT_EQ(ChosenInterfaceLanguage(settings), LanguageOfLocale(QLocale::system()));
}

// Qt's own dialogs speak Chinese only in the Chinese interface.
TEST(InterfaceLanguage, QtsOwnTextsFollowTheLanguage) {
    auto& app = *QCoreApplication::instance();
    InstallInterfaceLanguage(app, InterfaceLanguage::kEnglish);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    // Installed over English in the same application, so this checks a switch and not just a first
    // installation.
    InstallInterfaceLanguage(app, InterfaceLanguage::kChinese);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
}

// The core's marked texts follow the language put in force.
TEST(InterfaceLanguage, TheCoresTextsFollowTheLanguage) {
    auto& app = *QCoreApplication::instance();
    // An earlier test may have left Chinese in force, so the language is set explicitly before
    // each expectation.
    InstallInterfaceLanguage(app, InterfaceLanguage::kEnglish);
    EXPECT_EQ(InterfaceText("ExperimentFile", kWrongFormatMessage), "Wrong file format");
    InstallInterfaceLanguage(app, InterfaceLanguage::kChinese);
    EXPECT_EQ(InterfaceText("ExperimentFile", kWrongFormatMessage), "文件格式不对");
}

}  // namespace
}  // namespace quarnex
