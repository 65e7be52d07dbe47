// SPDX-License-Identifier: GPL-3.0-or-later
// A label that answers a click, for the captions that open a chooser.
#pragma once

#include <QLabel>

namespace quarnex {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    ClickLabel(const QString& caption, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quarnex
