// SPDX-License-Identifier: GPL-3.0-or-later
// The 800 by 600 picture the experiment is drawn on. It shows its bitmap as it is
// and reports the pointer in whole bitmap pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace quarnex {

class WorkArea : public QWidget {
    Q_OBJECT
  public:
    explicit WorkArea(QImage* bitmap, QWidget* parent = nullptr);

    // Shows the bitmap's current content at once (not at the next event-loop pass).
    void Refresh();

  signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void moved(int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage* bitmap_;
};

}  // namespace quarnex
