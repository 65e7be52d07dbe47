/*
 * Gives the application a translator for Qt's own texts, kept only if its catalogue loads.
 */
#include "platform/chinese_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarnex {

void InstallChineseQtTranslations(QCoreApplication& app) {
    // Installing takes no ownership, so the parent keeps it alive and frees it with the
    // application.
    auto* translator = new QTranslator(&app);
    if (translator->load("qt_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace quarnex
