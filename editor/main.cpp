// raybench: the experiment editor.
#include <QApplication>
#include <QScreen>

#include "editor/editor_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnex Optics Lab");
    quarnex::EditorForm window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    if (argc > 1) window.OpenAtStart(argv[1]);
    return app.exec();
}
