// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/image_canvas.h"

namespace quarnex {
namespace {

// 96 dots per inch in dots per metre, rounded as QImage stores it.
constexpr int kCanvasDotsPerMeter = 3780;

QImage* InRasterFormat(QImage* image) {
    if (image->format() != QImage::Format_RGB32) image->convertTo(QImage::Format_RGB32);
    return image;
}

}  // namespace

QImage NewCanvasImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kCanvasDotsPerMeter);
    image.setDotsPerMeterY(kCanvasDotsPerMeter);
    image.fill(Qt::black);
    return image;
}

ImageCanvas::ImageCanvas(QImage* image)
    : text_(InRasterFormat(image)), raster_(text_.pixels(), text_) {}

}  // namespace quarnex
