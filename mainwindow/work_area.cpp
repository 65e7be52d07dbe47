// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/work_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarnex {
namespace {

int PixelX(const QMouseEvent* e) {
    return qFloor(e->position().x());
}
int PixelY(const QMouseEvent* e) {
    return qFloor(e->position().y());
}

}  // namespace

WorkArea::WorkArea(QImage* bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
    setFixedSize(bitmap->size());
    setMouseTracking(true);  // moves without a button pressed drive live mode
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WorkArea::Refresh() {
    repaint();
}

void WorkArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, *bitmap_);
}

void WorkArea::mousePressEvent(QMouseEvent* e) {
    emit pressed(e->button(), e->modifiers(), PixelX(e), PixelY(e));
}

void WorkArea::mouseMoveEvent(QMouseEvent* e) {
    emit moved(PixelX(e), PixelY(e));
}

void WorkArea::mouseReleaseEvent(QMouseEvent* e) {
    emit released(e->button(), PixelX(e), PixelY(e));
}

// Like the press it follows, the second press of a double click is also a press.
void WorkArea::mouseDoubleClickEvent(QMouseEvent* e) {
    emit doubleClicked();
    emit pressed(e->button(), e->modifiers(), PixelX(e), PixelY(e));
}

}  // namespace quarnex
