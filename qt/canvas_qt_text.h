// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and strings of the Canvas in Qt's terms, shared by the work
// area's text and the SVG canvas.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/canvas.h"
#include "qt/qt_color.h"

namespace quarnex {

// Font point sizes are meant for a screen of this resolution.
inline constexpr int kCanvasDpi = 96;

// The experiment's 8-bit text as Unicode.
QString CanvasString(const std::string& text);

// The font of Canvas::SetFont: a negative size is a height in pixels, zero keeps
// Qt's default size, sizes beyond 8192 pixels (6144 points) draw at that size.
// Glyphs are whole pixels.
QFont CanvasFont(const std::string& name, int pointSize);

// `font` with whole-pixel glyphs (no antialiasing).
QFont WholePixelFont(QFont font);

}  // namespace quarnex
