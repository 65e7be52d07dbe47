// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/browser_smooth_text.h"

#include <emscripten.h>

#include "platform/text_codec.h"

namespace quarnex::web {
namespace {

// So many texts are kept drawn; past it they are drawn afresh.
constexpr std::size_t kMostKept = 512;

// The JavaScript inside EM_JS is no C++ for clang-format.
// clang-format off
// The page's script: Module.quarnexPage.text (see page/text_drawing.js).
// Writes advance and line height to size[0..1].
EM_JS(void, qx_smooth_text_measure, (const char* name, int pointSize, const char* text, int* size), {
    const m = Module.quarnexPage.text.measureIn(UTF8ToString(name), pointSize, UTF8ToString(text));
    HEAP32[size >> 2] = m.width;
    HEAP32[(size >> 2) + 1] = m.height;
});
// Draws the glyphs `scale` times as large; writes where they lie and their size to
// box[0..3].
EM_JS(void, qx_smooth_text_draw,
      (const char* name, int pointSize, const char* text, double scale, int* box), {
    const g = Module.quarnexPage.text.drawLarge(UTF8ToString(name), pointSize, UTF8ToString(text),
                                                scale);
    HEAP32.set([ g.left, g.top, g.width, g.height ], box >> 2);
});
// The glyphs drawn last, a byte a pixel.
EM_JS(void, qx_smooth_text_levels, (std::uint8_t* levels),
      { Module.quarnexPage.text.copyLarge(HEAPU8, levels); });
// clang-format on

}  // namespace

void BrowserSmoothText::SetFont(const std::string& name, int pointSize) {
    font_ = LocalToUtf8(name);
    pointSize_ = pointSize;
}

TextSize BrowserSmoothText::Extent(const std::string& text) {
    int size[2];
    qx_smooth_text_measure(font_.c_str(), pointSize_, LocalToUtf8(text).c_str(), size);
    return TextSize{size[0], size[1]};
}

TextCoverage BrowserSmoothText::Coverage(const std::string& text, double scale) {
    const std::string unicode = LocalToUtf8(text);
    const std::string key =
        font_ + '\n' + std::to_string(pointSize_) + '\n' + std::to_string(scale) + '\n' + unicode;
    auto found = drawn_.find(key);
    if (found == drawn_.end()) {
        if (drawn_.size() >= kMostKept) drawn_.clear();
        int box[4];
        qx_smooth_text_draw(font_.c_str(), pointSize_, unicode.c_str(), scale, box);
        Glyphs glyphs{box[0], box[1], box[2], box[3], {}};
        glyphs.levels.resize(static_cast<std::size_t>(glyphs.width) * glyphs.height);
        qx_smooth_text_levels(glyphs.levels.data());
        found = drawn_.emplace(key, std::move(glyphs)).first;
    }
    const Glyphs& g = found->second;
    return TextCoverage{g.left, g.top, g.width, g.height, g.levels.data()};
}

}  // namespace quarnex::web
