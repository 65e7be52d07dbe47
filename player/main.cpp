// quarnex: the player that shows one experiment.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnex Optics Lab");
    QMainWindow window;
    window.setWindowTitle("Zorvath光学实验室 编译程序");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
