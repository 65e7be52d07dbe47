// SPDX-License-Identifier: GPL-3.0-or-later
// raybench: the experiment editor.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <iostream>

#include "editor/application_identity.h"
#include "editor/editor_command_line.h"
#include "editor/editor_window.h"
#include "platform/files.h"
#include "product/product_settings.h"
#include "qt/command_line.h"
#include "qt/interface_language.h"

int main(int argc, char** argv) {
    quarnex::IgnoreFileSizeSignal();
    // Qt takes the options it reads itself (-style, -reverse, ...) out of argv; the
    // rest is the editor's, read before any translator is installed.
    quarnex::PrintWithoutADisplay(argc, argv);
    QApplication app(argc, argv);
    const quarnex::EditorStart start =
        quarnex::ReadEditorCommandLine(argc, argv, std::cout, std::cerr);
    if (start.exitCode) return *start.exitCode;
    quarnex::NameEditorApplication();
    // The language chosen in the editor on this machine, else the machine's own.
    const QSettings settings(quarnex::product::kSettingsOrganization,
                             quarnex::product::kSettingsApplication);
    quarnex::InstallInterfaceLanguage(app, quarnex::ChosenInterfaceLanguage(settings));
    quarnex::EditorWindow window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    // An experiment named on the command line opens as the Open command opens it.
    if (!start.file.empty()) window.OpenFile(start.file);
    return app.exec();
}
