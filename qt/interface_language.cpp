// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "platform/interface_text.h"

namespace quarnex {

namespace {

constexpr char kLanguageKey[] = "interfaceLanguage";

// Where the program's .qm files are looked for: the build tree's translations/ folder
// beside the programs' folders, the installed share/quarnex/translations, and last
// the copies compiled into the program, which a generated player carries with it.
QStringList TranslationFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath("../translations"),
            programFolder.filePath("../share/quarnex/translations"), ":/translations"};
}

bool LoadProgramTranslation(QTranslator& translator, const QString& name) {
    for (const QString& folder : TranslationFolders())
        if (translator.load(name, folder)) return true;
    return false;
}

// The translators in force, owned by the application; replaced by each call.
QList<QTranslator*>& InstalledTranslators() {
    static QList<QTranslator*> translators;
    return translators;
}

InterfaceLanguage& LanguageInForce() {
    static InterfaceLanguage language = InterfaceLanguage::kChinese;
    return language;
}

// The core's marked texts, translated by the translators in force.
std::string TranslatedByQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

InterfaceLanguage LanguageOfLocale(const QLocale& locale) {
    return locale.language() == QLocale::Chinese ? InterfaceLanguage::kChinese
                                                 : InterfaceLanguage::kEnglish;
}

InterfaceLanguage ChosenInterfaceLanguage(const QSettings& settings) {
    const QString chosen = settings.value(kLanguageKey).toString();
    if (chosen == "zh") return InterfaceLanguage::kChinese;
    if (chosen == "en") return InterfaceLanguage::kEnglish;
    return LanguageOfLocale(QLocale::system());
}

void RememberInterfaceLanguage(QSettings& settings, InterfaceLanguage language) {
    settings.setValue(kLanguageKey, language == InterfaceLanguage::kChinese ? "zh" : "en");
}

void InstallInterfaceLanguage(QCoreApplication& app, InterfaceLanguage language) {
    for (QTranslator* translator : InstalledTranslators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    InstalledTranslators().clear();
    LanguageInForce() = language;
    // Qt's dialogs write sizes and dates in the default locale.
    QLocale::setDefault(language == InterfaceLanguage::kChinese
                            ? QLocale(QLocale::Chinese, QLocale::China)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
    InstallTextTranslator(&TranslatedByQt);
    auto* translator = new QTranslator(&app);
    const bool loaded =
        language == InterfaceLanguage::kChinese
            ? translator->load("qt_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            : LoadProgramTranslation(*translator, "quarnex_en");
    if (!loaded) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    InstalledTranslators().append(translator);
}

InterfaceLanguage InterfaceLanguageInForce() {
    return LanguageInForce();
}

}  // namespace quarnex
