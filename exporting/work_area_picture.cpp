// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/work_area_picture.h"

#include <QBuffer>
#include <QString>
#include <QSvgGenerator>

#include "qt/image_canvas.h"
#include "qt/painter_canvas.h"
#include "render/paper_canvas.h"

namespace quarnex {
namespace {

// Turns the work area into picture files held in memory. WorkAreaImage paints a bitmap that
// PngFile encodes, while SvgFile has Qt's generator write into a buffer; both draw through
// DrawWorkArea at this one size. Paper colours are applied to a finished bitmap pixel by pixel,
// but to an SVG while it is drawn, through PaperCanvas.
const QSize kWorkAreaSize(kWorkAreaWidth, kWorkAreaHeight);

bool EndsWith(const std::string& s, const char* suffix) {
    const QString name = QString::fromStdString(s);
    return name.endsWith(QString::fromLatin1(suffix), Qt::CaseInsensitive);
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
    if (EndsWith(path, ".png")) return PictureFormat::kPng;
    if (EndsWith(path, ".svg")) return PictureFormat::kSvg;
    return std::nullopt;
}

QImage WorkAreaImage(WorkAreaState& state, bool run, RunOptions options, LineAngleError& error) {
    QImage image = NewCanvasImage(kWorkAreaSize);
    {
        ImageCanvas canvas(&image);
        DrawWorkArea(state, canvas, run, options, error);
    }
    return image;
}

QByteArray PngFile(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage OnPaper(const QImage& image) {
    // Format_RGB32 gives each pixel one QRgb, which the cast of the scan line relies on; the
    // caller's image stays as it was.
    QImage paper = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < paper.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x) {
            const QRgb p = line[x];
            // Color has red in its lowest byte, where QRgb has blue: red 0x12, green 0x34, blue
            // 0x56 is passed as 0x563412 and unpacked in that order below.
            const Color c =
                OnPaper(static_cast<Color>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)));
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return paper;
}

QByteArray SvgFile(WorkAreaState& state, bool run, RunOptions options, const std::string& title,
                   LineAngleError& error, bool onPaper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    PrepareSvgGenerator(generator, kWorkAreaSize);
    generator.setOutputDevice(&buffer);
    generator.setTitle(QString::fromStdString(title));
    {
        // The generator completes the document when painting on it ends, so the canvas must be
        // gone before `bytes` is returned.
        SvgCanvas canvas(&generator);
        PaperCanvas paper(canvas);
        DrawWorkArea(state, onPaper ? static_cast<Canvas&>(paper) : canvas, run, options, error);
    }
    return bytes;
}

}  // namespace quarnex
