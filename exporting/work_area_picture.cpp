// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/work_area_picture.h"

#include <QBuffer>
#include <QString>
#include <QSvgGenerator>
#include <memory>

#include "engine/run_tables.h"
#include "qt/image_canvas.h"
#include "qt/svg_canvas.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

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

void DrawWorkArea(WorkAreaState& state, Canvas& canvas, bool run, RunOptions options,
                  LineAngleError& error) {
    ReDraw(state, canvas, error);
    if (!run) return;
    auto tables = std::make_unique<RunTables>();
    RunExperiment(state, *tables, canvas, error, nullptr, options);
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

QByteArray SvgFile(WorkAreaState& state, bool run, RunOptions options, const std::string& title,
                   LineAngleError& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    PrepareSvgGenerator(generator, kWorkAreaSize);
    generator.setOutputDevice(&buffer);
    generator.setTitle(QString::fromStdString(title));
    {
        SvgCanvas canvas(&generator);
        DrawWorkArea(state, canvas, run, options, error);
    }
    return bytes;
}

}  // namespace quarnex
