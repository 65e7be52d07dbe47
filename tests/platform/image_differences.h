// SPDX-License-Identifier: GPL-3.0-or-later
// Where two pictures differ, for the tests of the Qt canvases.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace quarnex {

// The first pixels (at most 20) where two images of one size differ.
inline std::vector<QPoint> PixelsThatDiffer(const QImage& a, const QImage& b) {
    std::vector<QPoint> differ;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width() && differ.size() < 20; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) differ.emplace_back(x, y);
        }
    }
    return differ;
}

}  // namespace quarnex
