// The interface language for a window test. Every other test expects the Chinese
// interface: a test that chooses another puts Chinese back at its end.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "platform/interface_language.h"

namespace quarnex {

// Puts `language` in force; every window has retranslated itself when it returns.
inline void ChooseInterfaceLanguage(InterfaceLanguage language) {
    InstallInterfaceLanguage(*QCoreApplication::instance(), language);
    // The application posts LanguageChange to each window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace quarnex
