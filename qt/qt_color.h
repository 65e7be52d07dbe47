// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas colour (red + green * 256 + blue * 65536) in Qt's terms and back.
#pragma once

#include <QColor>

#include "platform/canvas.h"

namespace quarnex {

inline QColor ToQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline Color FromQColor(const QColor& color) {
    return PackColor(color.red(), color.green(), color.blue());
}

}  // namespace quarnex
