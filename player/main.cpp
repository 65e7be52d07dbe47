// quarnex: the player that shows one experiment.
#include <QApplication>
#include <QScreen>

#include "mainwindow/product_settings.h"
#include "platform/files.h"
#include "platform/interface_language.h"
#include "player/player_form.h"
#include "player/self_test.h"

int main(int argc, char** argv) {
    quarnex::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quarnex::product::kApplicationTitle));
    quarnex::InstallInterfaceLanguage(app, quarnex::ChosenInterfaceLanguage());
    quarnex::PlayerForm window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    quarnex::ArmSelfTest(window);
    window.showMaximized();
    return app.exec();
}
