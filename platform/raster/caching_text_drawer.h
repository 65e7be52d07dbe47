// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawn by a host once per text and font: the host draws the glyphs into a
// scratch image, and the pixels they changed are kept and put into the buffer
// from then on. A host's glyphs at whole-pixel positions are the same wherever
// they are drawn and in whatever colour, so this gives exactly what the host would
// draw, at a fraction of its cost. Qt is the host on the desktop, the browser's
// canvas in the browser edition.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/raster/pixel_buffer.h"
#include "platform/raster/text_drawer.h"

namespace quarnex {

class CachingTextDrawer : public TextDrawer {
  public:
    // Draws into `pixels`, which must outlive the drawer.
    explicit CachingTextDrawer(PixelBuffer pixels) : pixels_(pixels) {}

    CachingTextDrawer(const CachingTextDrawer&) = delete;
    CachingTextDrawer& operator=(const CachingTextDrawer&) = delete;

    PixelBuffer pixels() const { return pixels_; }

    TextSize Extent(const std::string& text) final;
    void DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) final;

  protected:
    // The host's font changed to the one `key` names among all fonts.
    void FontChanged(std::string key) { fontKey_ = std::move(key); }

    // Advance and line height of `text` in the host's current font.
    virtual TextSize Measure(const std::string& text) = 0;
    // Draws the glyphs of `text` in white on `scratch`, which is black and covers
    // `area` of the text's own frame (its top-left corner at 0, 0); in exclusive-or
    // mode when `mode` says so, where a pixel two glyphs share turns black again.
    virtual void DrawOnScratch(const std::string& text, const TextInk& area, PenMode mode,
                               const PixelBuffer& scratch) = 0;
    // A text too large to keep: its glyphs straight into the pixels.
    virtual void DrawDirectly(int x, int y, const std::string& text, Color color, PenMode mode) = 0;

  private:
    // Pixels of a row of glyphs, from the text's top-left corner.
    struct GlyphRun {
        int dy, dx, length;
    };
    // What is known of one text in one font: its extent, and the pixels the host's
    // drawing of it changes: those it sets in copy mode, and those it flips in
    // exclusive-or mode.
    struct Known {
        TextSize extent;
        bool drawn = false;  // the runs below are known
        bool tooLarge = false;
        std::vector<GlyphRun> set;
        bool flippedKnown = false;
        std::vector<GlyphRun> flipped;
    };

    Known& KnownOf(const std::string& text);
    // The runs of `text` in the font for `mode`; null for a text too large to keep.
    const std::vector<GlyphRun>* RunsOf(const std::string& text, PenMode mode);
    std::vector<GlyphRun> DrawnByHost(const std::string& text, const TextInk& area, PenMode mode);

    const PixelBuffer pixels_;
    std::string fontKey_;
    std::unordered_map<std::string, Known> known_;  // by font key and text
};

}  // namespace quarnex
