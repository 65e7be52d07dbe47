#include "platform/image_canvas.h"

namespace quarnex {
namespace {

// 96 dots per inch in dots per metre, rounded as QImage stores it.
constexpr int kCanvasDotsPerMeter = 3780;

QImage* InRasterFormat(QImage* image) {
    if (image->format() != QImage::Format_RGB32) image->convertTo(QImage::Format_RGB32);
    return image;
}

// Taken once the text drawer paints on the image: from then on the pixels stay put.
PixelBuffer PixelsOf(QImage* image) {
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                       image->height(), image->bytesPerLine() / 4};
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
    : text_(InRasterFormat(image)), raster_(PixelsOf(image), text_) {}

}  // namespace quarnex
