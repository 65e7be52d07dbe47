// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the rasteriser: fonts and glyphs are the host's, everything else the
// rasteriser's. On the desktop Qt draws the glyphs into the same pixels.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace quarnex {

// A box relative to the top-left corner of a text: left, top included, right and
// bottom not.
struct TextInk {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class TextDrawer {
  public:
    virtual ~TextDrawer() = default;

    // As Canvas::SetFont, without the colour.
    virtual void SetFont(const std::string& name, int pointSize) = 0;
    // Advance and line height of `text` in the font.
    virtual TextSize Extent(const std::string& text) = 0;
    // Where the glyphs of `text` put ink, which can reach past its extent.
    virtual TextInk Ink(const std::string& text) = 0;
    // The glyphs alone, with the text's top-left corner at (x, y): in `color`, or
    // in exclusive-or mode with the bits of `color` flipped.
    virtual void DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) = 0;
};

}  // namespace quarnex
