// SPDX-License-Identifier: GPL-3.0-or-later
// The smooth view's text in the browser: measured as the exact picture measures it
// and drawn by the browser's canvas at the device's size, each text once per font
// and scale while it keeps being drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/raster/smooth_raster_canvas.h"

namespace quarnex::web {

class BrowserSmoothText final : public SmoothTextHost {
  public:
    void SetFont(const std::string& name, int pointSize) override;
    TextSize Extent(const std::string& text) override;
    TextCoverage Coverage(const std::string& text, double scale) override;

  private:
    struct Glyphs {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> levels;
    };
    // Texts of the font set last, as UTF-8.
    std::string font_;
    int pointSize_ = 0;
    std::unordered_map<std::string, Glyphs> drawn_;
};

}  // namespace quarnex::web
