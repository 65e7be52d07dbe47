// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the work area in files: the experiment drawn as the work area shows
// it, on the canvases of the screen (PNG) and of Qt's SVG generator (SVG).
// qvrtool render and the editor's export share them. Needs a QGuiApplication.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

#include "engine/line_angle_error.h"
#include "engine/run.h"
#include "exporting/work_area_drawing.h"
#include "model/work_area_state.h"
#include "platform/canvas.h"

namespace quarnex {

enum class PictureFormat { kPng, kSvg };

// The format that the extension of `path` names (".png" or ".svg", in any case),
// or nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// The 800 by 600 bitmap that DrawWorkArea paints on the screen's canvas.
QImage WorkAreaImage(WorkAreaState& state, bool run, RunOptions options, LineAngleError& error);

// The PNG file of `image`.
QByteArray PngFile(const QImage& image);

// `image` on white paper: each pixel's colour through OnPaper (render/paper_canvas.h).
QImage OnPaper(const QImage& image);

// The SVG file of what DrawWorkArea draws, titled `title` (UTF-8); on white paper
// when `onPaper`.
QByteArray SvgFile(WorkAreaState& state, bool run, RunOptions options, const std::string& title,
                   LineAngleError& error, bool onPaper = false);

}  // namespace quarnex
