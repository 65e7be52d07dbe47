// SPDX-License-Identifier: GPL-3.0-or-later
// quarnex: the player that shows one experiment.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <iostream>

#include "platform/files.h"
#include "player/player_command_line.h"
#include "player/player_window.h"
#include "player/self_test.h"
#include "product/product_settings.h"
#include "qt/command_line.h"
#include "qt/interface_language.h"

int main(int argc, char** argv) {
    quarnex::IgnoreFileSizeSignal();
    // Qt takes the options it reads itself (-style, -reverse, ...) out of argv; the
    // rest is the player's, read before any translator is installed.
    quarnex::PrintWithoutADisplay(argc, argv);
    QApplication app(argc, argv);
    if (const auto exitCode = quarnex::ReadPlayerCommandLine(argc, argv, std::cout, std::cerr))
        return *exitCode;
    QApplication::setApplicationName(QString::fromUtf8(quarnex::product::kApplicationTitle));
    // The language chosen in the editor on this machine, else the machine's own.
    const QSettings settings(quarnex::product::kSettingsOrganization,
                             quarnex::product::kSettingsApplication);
    quarnex::InstallInterfaceLanguage(app, quarnex::ChosenInterfaceLanguage(settings));
    quarnex::PlayerWindow window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    quarnex::ArmSelfTest(window);
    window.showMaximized();
    return app.exec();
}
