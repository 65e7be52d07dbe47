// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/canvas_qt_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/text_codec.h"

namespace quarnex {
namespace {

// Qt keeps some font metrics in 16 bits: once the ascent passes 16384 pixels its
// line heights overflow and turn negative. Font sizes are held to this height, ten
// times the work area's width, where one glyph is far larger than the image anyway.
constexpr int kMaxFontPixels = 8192;
constexpr int kMaxFontPoints = kMaxFontPixels * 72 / kCanvasDpi;

}  // namespace

QString CanvasString(const std::string& text) {
    return QString::fromUtf8(LocalToUtf8(text));
}

QFont CanvasFont(const std::string& name, int pointSize) {
    QFont font(CanvasString(name));
    if (pointSize > 0) {
        font.setPointSize(std::min(pointSize, kMaxFontPoints));
    } else if (pointSize < 0) {
        font.setPixelSize(
            static_cast<int>(std::min<std::int64_t>(-std::int64_t{pointSize}, kMaxFontPixels)));
    }
    return WholePixelFont(font);
}

// Whole-pixel glyphs: the work area has no antialiasing, and exclusive-or must
// flip each pixel exactly once.
QFont WholePixelFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace quarnex
