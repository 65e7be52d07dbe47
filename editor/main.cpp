// raybench: the experiment editor.
#include <QApplication>
#include <QScreen>

#include "editor/application_identity.h"
#include "editor/editor_form.h"
#include "platform/files.h"
#include "platform/interface_language.h"

int main(int argc, char** argv) {
    quarnex::IgnoreFileSizeSignal();
    // Qt would take options such as -style or -reverse from the arguments; the editor
    // has none, so Qt is given only the program name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    quarnex::NameEditorApplication();
    quarnex::InstallInterfaceLanguage(app, quarnex::ChosenInterfaceLanguage());
    quarnex::EditorForm window;
    // Without a window manager "maximized" means nothing: take the screen's space.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    // An experiment named on the command line opens as the Open command opens it.
    if (argc > 1) window.OpenFile(argv[1]);
    return app.exec();
}
