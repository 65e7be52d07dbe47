// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests that need a Qt application: widgets and fonts, on the
// offscreen platform, so no display is needed. The settings the windows keep go
// to a folder of the test's own, which starts empty, never the user's: both the
// native format (XDG_CONFIG_HOME) and the INI format go there. The interface is
// Chinese, whatever the machine's locale, so that the windows show the texts the
// tests expect; a test of the English interface chooses it itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "qt/interface_language.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    quarnex::InstallInterfaceLanguage(app, quarnex::InterfaceLanguage::kChinese);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
