// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests in a language of their own choosing: the interface speaks it while
// the scope lives and Chinese, the language of the test programs, after it.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "qt/interface_language.h"

namespace quarnex {

// Puts `language` in force and lets every window retranslate itself at once.
inline void SwitchInterfaceLanguage(InterfaceLanguage language) {
    InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    // The application posts LanguageChange to each window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

class InterfaceLanguageScope {
  public:
    explicit InterfaceLanguageScope(InterfaceLanguage language) {
        SwitchInterfaceLanguage(language);
    }
    ~InterfaceLanguageScope() { SwitchInterfaceLanguage(InterfaceLanguage::kChinese); }
    InterfaceLanguageScope(const InterfaceLanguageScope&) = delete;
    InterfaceLanguageScope& operator=(const InterfaceLanguageScope&) = delete;
};

}  // namespace quarnex
