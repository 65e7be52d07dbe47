// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/work_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/drawing_list.h"
#include "qt/painter_canvas.h"

namespace quarnex {
namespace {

// Strokes as wide as a picture pixel, bold ones two screen pixels wider.
constexpr double kBoldExtra = 2;

// The threads that draw the smooth picture's bands beside the caller's. They are
// kept: each keeps the glyphs it has drawn.
constexpr int kMostBands = 4;
QThreadPool& BandThreads() {
    static QThreadPool* const threads = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(kMostBands - 1);
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *threads;
}

}  // namespace

WorkArea::WorkArea(QImage* bitmap, const DrawingList* drawing, QWidget* parent)
    : QWidget(parent), bitmap_(bitmap), drawing_(drawing) {
    setFixedSize(bitmap->size());
    setMouseTracking(true);  // moves without a button pressed drive live mode
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WorkArea::Refresh() {
    repaint();
}

void WorkArea::SetView(WorkAreaView view) {
    view_ = view;
    setFixedSize(qRound(bitmap_->width() * view.scale), qRound(bitmap_->height() * view.scale));
    update();
}

QImage WorkArea::SmoothPicture(const DrawingList& drawing, QSize picture, double scale, bool bold,
                               int bands) {
    QImage image(qCeil(picture.width() * scale), qCeil(picture.height() * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    if (bands <= 0) bands = QThread::idealThreadCount();
    bands = std::clamp(bands, 1, std::max(1, std::min(kMostBands, image.height())));
    const double width = std::max(1.0, scale) + (bold ? kBoldExtra : 0);
    // Each band of rows is drawn by a canvas of its own on an image over the band's
    // rows, all of the drawing on each: the bands are drawn side by side, the first
    // on this thread.
    const auto drawBand = [&](int band) {
        const int top = image.height() * band / bands;
        const int bottom = image.height() * (band + 1) / bands;
        QImage rows(image.scanLine(top), image.width(), bottom - top,
                    static_cast<qsizetype>(image.bytesPerLine()), QImage::Format_RGB32);
        PainterCanvas canvas(&rows, picture, PainterLook{scale, true, width, top});
        drawing.DrawOn(canvas);
    };
    QSemaphore drawn;
    for (int band = 1; band < bands; ++band) {
        BandThreads().start([&, band] {
            drawBand(band);
            drawn.release();
        });
    }
    drawBand(0);
    drawn.acquire(bands - 1);
    return image;
}

void WorkArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (view_.smooth) {
        const double ratio = devicePixelRatioF();
        QImage image = SmoothPicture(*drawing_, bitmap_->size(), view_.scale * ratio, view_.bold);
        image.setDevicePixelRatio(ratio);
        painter.drawImage(0, 0, image);
        return;
    }
    // Each bitmap pixel a block of screen pixels, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), *bitmap_);
}

int WorkArea::PixelX(const QMouseEvent* e) const {
    return static_cast<int>(std::floor(e->position().x() / view_.scale));
}
int WorkArea::PixelY(const QMouseEvent* e) const {
    return static_cast<int>(std::floor(e->position().y() / view_.scale));
}

void WorkArea::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && spaceHeld_)) {
        panFrom_ = e->globalPosition().toPoint();
        return;
    }
    emit pressed(e->button(), e->modifiers(), PixelX(e), PixelY(e));
}

void WorkArea::mouseMoveEvent(QMouseEvent* e) {
    if (panFrom_) {
        const QPoint now = e->globalPosition().toPoint();
        emit panned(now - *panFrom_);
        panFrom_ = now;
        return;
    }
    emit moved(PixelX(e), PixelY(e));
}

void WorkArea::mouseReleaseEvent(QMouseEvent* e) {
    if (panFrom_ && (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton)) {
        panFrom_.reset();
        return;
    }
    emit released(e->button(), PixelX(e), PixelY(e));
}

// Like the press it follows, the second press of a double click is also a press.
void WorkArea::mouseDoubleClickEvent(QMouseEvent* e) {
    emit doubleClicked();
    emit pressed(e->button(), e->modifiers(), PixelX(e), PixelY(e));
}

void WorkArea::wheelEvent(QWheelEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        e->ignore();  // the scroll area scrolls
        return;
    }
    emit zoomWheeled(e->angleDelta().y() / 120.0, e->position());
    e->accept();
}

}  // namespace quarnex
