// SPDX-License-Identifier: GPL-3.0-or-later
// Antialiased strokes: a stroke covers its area (the sum of every pixel's coverage is
// its length times its width), a pixel it covers whole takes its colour, one it
// covers in part is blended by that part, and nothing off the buffer is touched.
#include "platform/raster/smooth_strokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarnex {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

struct Picture {
    Picture(int w, int h)
        : pixels(static_cast<std::size_t>(w) * h, kBlack), buffer{nullptr, w, h, w} {
        buffer.pixels = pixels.data();
    }
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * buffer.width + x];
    }
    // The stroke's coverage summed over every pixel: white over black, by the blue level.
    double Covered() const {
        double sum = 0;
        for (std::uint32_t p : pixels) sum += (p & 0xFF) / 255.0;
        return sum;
    }
    std::vector<std::uint32_t> pixels;
    PixelBuffer buffer;
};

TEST(SmoothStroke, CoversItsLengthTimesItsWidthAtAnySlope) {
    struct Case {
        float x0, y0, x1, y1, width;
    } cases[] = {
        {10, 20.5f, 50, 20.5f, 2},       // along a row
        {30.3f, 5, 30.3f, 45, 1.8f},     // down a column
        {5, 5, 45, 35, 1.8f},            // slanted, nearer the horizontal
        {40, 2, 20, 48, 3},              // slanted, nearer the vertical, drawn upwards
        {12.25f, 30, 12.75f, 30, 1.8f},  // shorter than a pixel
    };
    for (const Case& c : cases) {
        Picture picture(60, 60);
        SmoothStroke(picture.buffer, c.x0, c.y0, c.x1, c.y1, c.width, kWhite);
        const double area = std::hypot(c.x1 - c.x0, c.y1 - c.y0) * c.width;
        EXPECT_NEAR(picture.Covered(), area, 0.03 * area + 0.1) << c.x0 << "," << c.y0;
    }
}

TEST(SmoothStroke, WholePixelsTakeTheColourAndPartsAreBlended) {
    Picture picture(20, 10);
    // Rows 4 and 5 whole, half of rows 3 and 6: the band from 3.5 to 6.5.
    SmoothStroke(picture.buffer, 2, 5, 12, 5, 3, 0xFF00FF00u);
    EXPECT_EQ(picture.At(6, 4), 0xFF00FF00u);
    EXPECT_EQ(picture.At(6, 5), 0xFF00FF00u);
    EXPECT_EQ(picture.At(6, 3), 0xFF007F00u);  // 255 * 128 / 256
    EXPECT_EQ(picture.At(6, 6), 0xFF007F00u);
    EXPECT_EQ(picture.At(6, 7), kBlack);
    EXPECT_EQ(picture.At(12, 5), kBlack);  // the flat end at x = 12
    EXPECT_EQ(picture.At(1, 5), kBlack);
}

TEST(SmoothStroke, NothingOffTheBufferIsTouchedAndFarEndsCostNothing) {
    Picture picture(30, 30);
    SmoothStroke(picture.buffer, -100, 15, -50, 15, 2, kWhite);
    SmoothStroke(picture.buffer, 15, 40, 15, 90, 2, kWhite);
    SmoothStroke(picture.buffer, 1e30f, 1e30f, 2e30f, 2e30f, 2, kWhite);
    SmoothStroke(picture.buffer, NAN, 3, 10, 3, 2, kWhite);
    EXPECT_EQ(picture.Covered(), 0);
    // A stroke reaching far beyond the buffer covers only the part on it.
    SmoothStroke(picture.buffer, -1e6f, 10.5f, 1e6f, 10.5f, 1, kWhite);
    EXPECT_NEAR(picture.Covered(), 30, 0.5);
}

// A picture drawn in bands of rows, each band with a buffer of its own rows only,
// has exactly the pixels of the picture drawn whole: for strokes nearer the
// horizontal and nearer the vertical, crossing band borders, ending inside bands,
// wide and narrow, overlapping each other.
TEST(SmoothStroke, BandsOfRowsGetThePixelsOfTheWholePicture) {
    struct Stroke {
        float x0, y0, x1, y1, width;
        std::uint32_t colour;
    } strokes[] = {
        {3, 4.2f, 57, 51.7f, 1.8f, 0xFF20C040u},  {50, 2, 11.5f, 58, 3.8f, 0xFFFFFFFFu},
        {0.5f, 30, 59.5f, 31, 2.5f, 0xFF0000FFu}, {29.7f, -5, 30.1f, 70, 1.8f, 0xFFFF0000u},
        {10, 13.9f, 12, 14.1f, 4, 0xFF808080u},   {44, 40, 20, 21, 1, 0xFFFFFF00u},
    };
    Picture whole(60, 60);
    for (const Stroke& s : strokes)
        SmoothStroke(whole.buffer, s.x0, s.y0, s.x1, s.y1, s.width, s.colour);
    for (const int bandHeight : {1, 7, 13, 60}) {
        Picture banded(60, 60);
        for (int top = 0; top < 60; top += bandHeight) {
            const int height = std::min(bandHeight, 60 - top);
            const PixelBuffer band{banded.pixels.data() + top * 60, 60, height, 60};
            for (const Stroke& s : strokes)
                SmoothStroke(band, s.x0, s.y0, s.x1, s.y1, s.width, s.colour, top);
        }
        EXPECT_EQ(banded.pixels, whole.pixels) << "bands of " << bandHeight;
    }
}

}  // namespace
}  // namespace quarnex
