// Puts a language in force for one test and the Chinese interface, which every
// window test expects, back at its end.
#pragma once

#include <QCoreApplication>

#include "platform/interface_language.h"

namespace quarnex::testing_language {

class InterfaceLanguageGuard {
  public:
    explicit InterfaceLanguageGuard(InterfaceLanguage language) {
        InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    }
    ~InterfaceLanguageGuard() {
        InstallInterfaceLanguage(*QCoreApplication::instance(), InterfaceLanguage::kChinese);
    }
    InterfaceLanguageGuard(const InterfaceLanguageGuard&) = delete;
    InterfaceLanguageGuard& operator=(const InterfaceLanguageGuard&) = delete;
};

}  // namespace quarnex::testing_language
