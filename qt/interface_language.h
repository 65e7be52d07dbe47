// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the interface: Chinese, the texts the sources are written in, or
// English from translations/quarnex_en.ts. Qt's own dialogs follow the same choice.
#pragma once

class QCoreApplication;
class QLocale;
class QSettings;

namespace quarnex {

enum class InterfaceLanguage { kChinese, kEnglish };

// Chinese for any Chinese locale (zh_CN, zh_TW, ...), English for every other.
InterfaceLanguage LanguageOfLocale(const QLocale& locale);

// The language chosen last (kept in QSettings), else the system locale's.
InterfaceLanguage ChosenInterfaceLanguage(const QSettings& settings);

// Remembers the choice for the next start.
void RememberInterfaceLanguage(QSettings& settings, InterfaceLanguage language);

// Puts the language in force: the program's translation for English, Qt's
// simplified-Chinese one for its own dialogs only in Chinese. The translators of an
// earlier call are removed first, so every open window receives a LanguageChange
// event and can retranslate itself. The core's marked texts (InterfaceText) are
// translated by the same translators from then on.
void InstallInterfaceLanguage(QCoreApplication& app, InterfaceLanguage language);

// The language the last InstallInterfaceLanguage put in force; Chinese, the sources'
// own, before any.
InterfaceLanguage InterfaceLanguageInForce();

}  // namespace quarnex
