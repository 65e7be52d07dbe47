// quarnex: the player that shows one experiment.
#include <QApplication>
#include <QScreen>

#include "player/player_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnex Optics Lab");
    quarnex::PlayerForm window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
