// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/click_label.h"

#include <QMouseEvent>

namespace quarnex {

// Signals clicked() when the left button is released inside the label; a press that is dragged out
// and released elsewhere gives no signal.
ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace quarnex
