// SPDX-License-Identifier: GPL-3.0-or-later
// A window to drag a file from, for the end-to-end tests: xdotool moves the pointer
// and presses, as a user drags a file out of a file manager, and the drop is a real
// drag-and-drop of the X server.
//   file_drag_source FILE   shows a 120 x 120 window; a press on it starts dragging
//                           FILE (as a file URL) until the button is released
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace {

class FileDragSource final : public QWidget {
  public:
    explicit FileDragSource(QString file) : file_(std::move(file)) {
        setWindowTitle("file_drag_source");
        setFixedSize(120, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath())});
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

  private:
    QString file_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: file_drag_source FILE\n");
        return 2;
    }
    FileDragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(1100, 40);
    source.show();
    return app.exec();
}
