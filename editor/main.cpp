// raybench: the experiment editor.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnex Optics Lab");
    QMainWindow window;
    window.setWindowTitle("Quarnex Optics Lab");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
