// The rasteriser's text on the desktop: Qt draws the glyphs of each text once, and
// they go into the raster canvas's pixels from then on.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/raster/pixel_buffer.h"
#include "platform/raster/text_drawer.h"

namespace quarnex {

class QtTextDrawer final : public TextDrawer {
  public:
    // Paints on `image` (32-bit RGB) until destroyed, starting with the application's
    // font. While it lives the image is being painted on, so copies of the image are
    // deep and its pixels stay where they are.
    explicit QtTextDrawer(QImage* image);

    QtTextDrawer(const QtTextDrawer&) = delete;
    QtTextDrawer& operator=(const QtTextDrawer&) = delete;

    // The image's pixels, for the raster canvas.
    PixelBuffer pixels() const { return pixels_; }

    void SetFont(const std::string& name, int pointSize) override;
    TextSize Extent(const std::string& text) override;
    TextInk Ink(const std::string& text) override;
    void DrawGlyphs(int x, int y, const std::string& text, Color color, PenMode mode) override;

    // Copies `picture` with its top-left corner at (x, y).
    void DrawPicture(int x, int y, const QImage& picture);

  private:
    // Pixels of a row of glyphs, from the text's top-left corner.
    struct GlyphRun {
        int dy, dx, length;
    };
    // What is known of one text in one font: its extent, and the pixels Qt's drawing
    // of it changes: those it sets in copy mode, and those it flips in exclusive-or
    // mode, where a pixel two glyphs share flips back.
    struct Known {
        TextSize extent;
        bool drawn = false;  // the runs below are known
        bool tooLarge = false;
        std::vector<GlyphRun> set;
        bool flippedKnown = false;
        std::vector<GlyphRun> flipped;
    };

    // The text decoded; a text is usually measured and drawn in a row.
    const QString& Unicode(const std::string& text);
    Known& KnownOf(const std::string& text);
    // The runs of `text` in the font for `mode`; null for a text too large to keep.
    const std::vector<GlyphRun>* RunsOf(const std::string& text, PenMode mode);
    std::vector<GlyphRun> DrawnByQt(const QString& text, const QRect& area, PenMode mode);

    QPainter painter_;
    const PixelBuffer pixels_;
    const int dotsPerMeterX_, dotsPerMeterY_;
    std::string fontKey_;
    std::unordered_map<std::string, Known> known_;  // by font key and text
    std::string lastText_;
    QString lastUnicode_;
};

}  // namespace quarnex
