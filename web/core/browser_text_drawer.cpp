// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/browser_text_drawer.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/text_codec.h"

namespace quarnex::web {
namespace {

// The JavaScript inside EM_JS is no C++ for clang-format.
// clang-format off
// The page's script: Module.quarnexPage.text (see page/text_drawing.js).
EM_JS(void, qx_text_set_font, (const char* name, int pointSize),
      { Module.quarnexPage.text.setFont(UTF8ToString(name), pointSize); });
// Writes advance and line height to size[0..1].
EM_JS(void, qx_text_measure, (const char* text, int* size), {
    const m = Module.quarnexPage.text.measure(UTF8ToString(text));
    HEAP32[size >> 2] = m.width;
    HEAP32[(size >> 2) + 1] = m.height;
});
// Writes left, top, right, bottom of the ink to box[0..3].
EM_JS(void, qx_text_ink, (const char* text, int* box), {
    const ink = Module.quarnexPage.text.ink(UTF8ToString(text));
    HEAP32.set([ ink.left, ink.top, ink.right, ink.bottom ], box >> 2);
});
// Sets the words of `words` (width by height, black) that the glyphs cover to
// white, the text's top-left corner at (-left, -top).
EM_JS(void, qx_text_draw,
      (const char* text, int left, int top, int width, int height, std::uint32_t* words), {
          Module.quarnexPage.text.draw(UTF8ToString(text), left, top, width, height, HEAPU32,
                                       words >> 2);
      });

// clang-format on

}  // namespace

BrowserTextDrawer::BrowserTextDrawer(PixelBuffer pixels) : CachingTextDrawer(pixels) {
    SetFont("", 0);
}

const std::string& BrowserTextDrawer::Unicode(const std::string& text) {
    if (!decoded_ || text != lastText_) {
        lastText_ = text;
        lastUnicode_ = LocalToUtf8(text);
        decoded_ = true;
    }
    return lastUnicode_;
}

void BrowserTextDrawer::SetFont(const std::string& name, int pointSize) {
    const std::string unicode = LocalToUtf8(name);
    qx_text_set_font(unicode.c_str(), pointSize);
    FontChanged(unicode + '\n' + std::to_string(pointSize));
}

TextSize BrowserTextDrawer::Measure(const std::string& text) {
    int size[2];
    qx_text_measure(Unicode(text).c_str(), size);
    return TextSize{size[0], size[1]};
}

TextInk BrowserTextDrawer::Ink(const std::string& text) {
    int box[4];
    qx_text_ink(Unicode(text).c_str(), box);
    return TextInk{box[0], box[1], box[2], box[3]};
}

// The browser has no exclusive-or for text: in either mode the glyphs cover the
// same pixels, which the raster canvas sets or flips once each.
void BrowserTextDrawer::DrawOnScratch(const std::string& text, const TextInk& area, PenMode,
                                      const PixelBuffer& scratch) {
    qx_text_draw(Unicode(text).c_str(), area.left, area.top, scratch.width, scratch.height,
                 scratch.pixels);
}

// Only the part of the text that lies on the work area is drawn.
void BrowserTextDrawer::DrawDirectly(int x, int y, const std::string& text, Color color,
                                     PenMode mode) {
    const PixelBuffer target = pixels();
    const TextInk ink = Ink(text);
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{x} + ink.left, 0);
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{y} + ink.top, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + ink.right, target.width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + ink.bottom, target.height);
    if (left >= right || top >= bottom) return;
    const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height, 0xFF000000u);
    qx_text_draw(Unicode(text).c_str(), static_cast<int>(left - x), static_cast<int>(top - y),
                 width, height, words.data());
    const quarnex::Ink paint{PixelOf(color), mode == PenMode::kXor};
    for (int row = 0; row < height; ++row) {
        std::uint32_t* out = target.Row(top + row) + left;
        for (int column = 0; column < width; ++column) {
            if (words[static_cast<std::size_t>(row) * width + column] & 0xFFFFFF) {
                paint.Apply(out[column]);
            }
        }
    }
}

}  // namespace quarnex::web
