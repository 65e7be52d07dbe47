// SPDX-License-Identifier: GPL-3.0-or-later
// The rasteriser's text in the browser: the page's script measures and draws the
// glyphs with the browser's canvas, each text once per font, and they go into the
// raster canvas's pixels from then on. The font list finds a Chinese face on every
// common system.
#pragma once

#include <string>

#include "platform/raster/caching_text_drawer.h"

namespace quarnex::web {

class BrowserTextDrawer final : public CachingTextDrawer {
  public:
    // Starts with the page's default font.
    explicit BrowserTextDrawer(PixelBuffer pixels);

    void SetFont(const std::string& name, int pointSize) override;
    TextInk Ink(const std::string& text) override;

  private:
    TextSize Measure(const std::string& text) override;
    void DrawOnScratch(const std::string& text, const TextInk& area, PenMode mode,
                       const PixelBuffer& scratch) override;
    void DrawDirectly(int x, int y, const std::string& text, Color color, PenMode mode) override;

    // The text as UTF-8; a text is usually measured and drawn in a row.
    const std::string& Unicode(const std::string& text);

    std::string lastText_, lastUnicode_;
    bool decoded_ = false;
};

}  // namespace quarnex::web
