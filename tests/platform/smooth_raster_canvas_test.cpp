// SPDX-License-Identifier: GPL-3.0-or-later
// The smooth canvas of the browser edition: fills cover their area at any scale,
// nothing reaches past the picture into the rest of the buffer (a view zoomed out
// or panned), text goes where the host's glyphs say, and pixels come in either
// byte order. (That it draws what the exact picture draws, example by example, is
// tested beside the desktop's smooth view.)
#include "platform/raster/smooth_raster_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarnex {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Glyphs of a whole block, width 3 and height 2 device pixels, one pixel right of
// and below the text's top-left corner; ten picture pixels a character.
class BlockGlyphs final : public SmoothTextHost {
  public:
    void SetFont(const std::string&, int) override {}
    TextSize Extent(const std::string& text) override {
        return {10 * static_cast<int>(text.size()), 10};
    }
    TextCoverage Coverage(const std::string&, double scale) override {
        lastScale = scale;
        return {1, 1, 3, 2, levels.data()};
    }
    std::vector<std::uint8_t> levels = std::vector<std::uint8_t>(6, 255);
    double lastScale = 0;
};

struct Device {
    Device(int w, int h) : pixels(static_cast<std::size_t>(w) * h, 0), buffer{nullptr, w, h, w} {
        buffer.pixels = pixels.data();
    }
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * buffer.width + x];
    }
    // The share of the colour summed over every pixel, by the lowest byte.
    double Covered() const {
        double sum = 0;
        for (std::uint32_t p : pixels) sum += (p & 0xFF) / 255.0;
        return sum;
    }
    std::vector<std::uint32_t> pixels;
    PixelBuffer buffer;
};

TEST(SmoothRasterCanvas, FillsCoverTheirAreaAtAnyScale) {
    for (const double scale : {1.0, 1.8, 2.5, 4.0}) {
        BlockGlyphs text;
        Device device(static_cast<int>(100 * scale) + 1, static_cast<int>(80 * scale) + 1);
        SmoothRasterCanvas canvas(device.buffer, 100, 80, {scale, 1, 0, 0, false}, text);
        canvas.SetPenColor(0xFFFFFF);
        canvas.SetBrushColor(0xFFFFFF);
        // 20 by 15 pixels; the border runs inside them, through the outer pixels'
        // centres.
        canvas.Rectangle(10, 10, 30, 25);
        const double box = 20 * 15 * scale * scale;
        EXPECT_NEAR(device.Covered(), box, 0.01 * box) << scale;
        // Semi-axes 20 to the outer pixels' centres, where the curve, a pixel wide,
        // runs: the fill and the curve's outer half.
        canvas.Ellipse(40, 20, 81, 61);
        const double disc = kPi * (20 * scale + 0.5) * (20 * scale + 0.5);
        EXPECT_NEAR(device.Covered() - box, disc, 0.01 * disc) << scale;
    }
}

// A view zoomed out and panned: the buffer shows the picture from device pixel
// (-30, -20) on, with room beyond it; a fill and lines running far past the
// picture's edges stay on it, and the rest of the buffer stays clear.
TEST(SmoothRasterCanvas, NothingReachesPastThePicture) {
    BlockGlyphs text;
    Device device(200, 150);
    const double scale = 1.5;  // the picture is 150 by 90 device pixels
    SmoothRasterCanvas canvas(device.buffer, 100, 60, {scale, 3, -30, -20, false}, text);
    canvas.SetPenColor(0xFFFFFF);
    canvas.SetBrushColor(0xFFFFFF);
    canvas.Rectangle(-500, -500, 600, 600);
    canvas.MoveTo(-1000, 30);
    canvas.LineTo(1000, 31);
    canvas.Ellipse(-40, -40, 140, 100);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool onPicture = x >= 30 && x < 180 && y >= 20 && y < 110;
            EXPECT_EQ(device.At(x, y) != 0, onPicture) << x << "," << y;
        }
    }
}

// Text at picture point (10, 20): its top-left corner on that pixel's centre,
// (10.5 * 2, 20.5 * 2) = (21, 41), the block one pixel right of and below it; on
// a solid brush its background covers its extent from there.
TEST(SmoothRasterCanvas, TextGoesWhereTheHostsGlyphsSay) {
    BlockGlyphs text;
    Device device(100, 100);
    SmoothRasterCanvas canvas(device.buffer, 50, 50, {2, 1, 0, 0, false}, text);
    canvas.SetBrushStyle(BrushStyle::kClear);
    canvas.SetFont("", 9, 0x0000FF);  // red
    canvas.TextOut(10, 20, "ab");
    EXPECT_EQ(text.lastScale, 2);
    for (int y = 40; y < 46; ++y)
        for (int x = 20; x < 26; ++x) {
            const bool block = x >= 22 && x < 25 && y >= 42 && y < 44;
            EXPECT_EQ(device.At(x, y), block ? 0xFFFF0000u : 0u) << x << "," << y;
        }
    canvas.SetBrushStyle(BrushStyle::kSolid);
    canvas.SetBrushColor(0x00FF00);  // green
    canvas.TextOut(10, 30, "ab");    // 20 by 10 picture pixels from (21, 61)
    EXPECT_EQ(device.At(21, 61), 0xFF00FF00u);
    EXPECT_EQ(device.At(60, 80), 0xFF00FF00u);
    EXPECT_EQ(device.At(61, 61), 0u);
    EXPECT_EQ(device.At(21, 81), 0u);
    EXPECT_EQ(device.At(22, 62), 0xFFFF0000u);  // the glyphs over it
}

TEST(SmoothRasterCanvas, PixelsInEitherByteOrder) {
    for (const bool rgba : {false, true}) {
        BlockGlyphs text;
        Device device(20, 20);
        SmoothRasterCanvas canvas(device.buffer, 10, 10, {2, 1, 0, 0, rgba}, text);
        canvas.SetBrushColor(0x336699);  // red 0x99, green 0x66, blue 0x33
        canvas.SetPenColor(0x336699);
        canvas.Rectangle(2, 2, 8, 8);
        EXPECT_EQ(device.At(10, 10), rgba ? 0xFF336699u : 0xFF996633u);
    }
}

}  // namespace
}  // namespace quarnex
