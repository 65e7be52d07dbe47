// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/caching_text_drawer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quarnex {
namespace {

// Room round a text's ink in its scratch image, for glyphs that reach a pixel past
// what the host measures.
constexpr int kScratchMargin = 4;
// Texts whose scratch image would be larger are drawn by the host each time (only
// huge fonts make them).
constexpr std::int64_t kMostScratchPixels = std::int64_t{1} << 20;
// Texts kept before the store starts afresh: the labels of a scene and its notes
// are far fewer.
constexpr std::size_t kMostTexts = 1024;

}  // namespace

// Measures only on the first request for a text in the current font; the entry made here has no
// glyph runs until `RunsOf` needs them.
TextSize CachingTextDrawer::Extent(const std::string& text) {
    return KnownOf(text).extent;
}

void CachingTextDrawer::DrawGlyphs(int x, int y, const std::string& text, Color color,
                                   PenMode mode) {
    // The pointer leads into `known_`, so it must be used up before another lookup, which may
    // clear the store.
    const std::vector<GlyphRun>* runs = RunsOf(text, mode);
    if (!runs) {
        DrawDirectly(x, y, text, color, mode);
        return;
    }
    // Qualified because the member function `Ink` hides the type inside this class.
    const quarnex::Ink ink{PixelOf(color), mode == PenMode::kXor};
    for (const GlyphRun& run : *runs) {
        // Rows and columns are added in 64 bits, so a text placed near the int limits is clipped
        // instead of wrapping round into view.
        const std::int64_t row = std::int64_t{y} + run.dy;
        if (row < 0 || row >= pixels_.height) continue;
        const std::int64_t from = std::max<std::int64_t>(std::int64_t{x} + run.dx, 0);
        // The last pixel, inclusive: a run of 5 starting at column -2 covers -2..2 and is cut to
        // 0..2. A run wholly outside ends up with `from` > `to`.
        const std::int64_t to =
            std::min<std::int64_t>(std::int64_t{x} + run.dx + run.length, pixels_.width) - 1;
        if (from <= to) ink.ApplyRun(pixels_, row, from, to);
    }
}

CachingTextDrawer::Known& CachingTextDrawer::KnownOf(const std::string& text) {
    std::string key = fontKey_;
    key += '\n';
    key += text;
    auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    // Clearing comes before the insertion, so the reference returned is to a live entry; later
    // insertions leave it valid, but the next clearing does not.
    if (known_.size() >= kMostTexts) known_.clear();
    Known known;
    known.extent = Measure(text);
    return known_.emplace(std::move(key), std::move(known)).first->second;
}

const std::vector<CachingTextDrawer::GlyphRun>* CachingTextDrawer::RunsOf(const std::string& text,
                                                                          PenMode mode) {
    Known& known = KnownOf(text);
    if (known.tooLarge) return nullptr;
    const bool flips = mode == PenMode::kXor;
    // Each mode's runs are drawn on first need. A first exclusive-or request fills both sets,
    // since `drawn` is still false then.
    if (!known.drawn || (flips && !known.flippedKnown)) {
        const TextInk ink = Ink(text);
        const TextInk area{ink.left - kScratchMargin, ink.top - kScratchMargin,
                           ink.right + kScratchMargin, ink.bottom + kScratchMargin};
        if (std::int64_t{area.right - area.left} * (area.bottom - area.top) > kMostScratchPixels) {
            known.tooLarge = true;
            return nullptr;
        }
        if (!known.drawn) {
            known.set = DrawnByHost(text, area, PenMode::kCopy);
            known.drawn = true;
        }
        if (flips && !known.flippedKnown) {
            known.flipped = DrawnByHost(text, area, PenMode::kXor);
            known.flippedKnown = true;
        }
    }
    return flips ? &known.flipped : &known.set;
}

std::vector<CachingTextDrawer::GlyphRun> CachingTextDrawer::DrawnByHost(const std::string& text,
                                                                        const TextInk& area,
                                                                        PenMode mode) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    // Opaque black; the scan below masks off the top byte, so only colour bits mark a pixel as
    // drawn.
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height, 0xFF000000u);
    const PixelBuffer scratch{words.data(), width, height, width};
    DrawOnScratch(text, area, mode, scratch);
    std::vector<GlyphRun> runs;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = scratch.Row(y);
        for (int x = 0; x < width;) {
            if ((row[x] & 0xFFFFFF) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] & 0xFFFFFF) != 0) ++x;
            // Back from scratch to text coordinates: with `area.left` at -4, scratch column 4
            // becomes `dx` 0.
            runs.push_back({y + area.top, start + area.left, x - start});
        }
    }
    return runs;
}

}  // namespace quarnex
