// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/smooth_raster_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/blend.h"
#include "platform/raster/dashes.h"
#include "platform/raster/picture_shapes.h"
#include "platform/raster/smooth_paths.h"
#include "platform/raster/smooth_strokes.h"

namespace quarnex {
namespace {

// The rows of a pixel an ellipse's fill is sampled at.
constexpr int kEllipseSamples = 4;

// The weight of a share of a pixel, 0 to 256.
std::uint32_t WeightOf(double share) {
    // The share is rounded to the nearest of 256 steps: 0.5 gives 128, and a whole pixel gives
    // exactly 256, which Put stores without blending. The clamp absorbs shares that rounding has
    // pushed slightly outside 0 to 1.
    return static_cast<std::uint32_t>(std::clamp(share, 0.0, 1.0) * 256 + 0.5);
}

// Weight 0 leaves the pixel untouched and 256 replaces it outright, so Blend is only given weights
// from 1 to 255.
void Put(std::uint32_t& p, std::uint32_t colour, std::uint32_t weight) {
    if (weight >= 256)
        p = colour;
    else if (weight > 0)
        p = Blend(p, colour, weight);
}

}  // namespace

SmoothRasterCanvas::SmoothRasterCanvas(PixelBuffer device, int width, int height, SmoothLook look,
                                       SmoothTextHost& text)
    : width_(width),
      height_(height),
      scale_(look.scale),
      penWidth_(look.penWidth),
      bytesRgba_(look.bytesRgba),
      text_(text),
      pen_(PixelOf(0)),
      brush_(PixelOf(0xFFFFFF)),
      font_(PixelOf(0)) {
    // Only the picture's part of the buffer is drawn on.
    const auto within = [](double v, int size) {
        // Clamped while still a double, since a large scale or offset could exceed an int and make
        // the conversion undefined.
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(size)));
    };
    // Rounded outwards, so a device pixel the picture covers only in part still belongs to it.
    // With left = -10, scale 2 and a picture 100 wide, the columns are 10 to 209, cut at the
    // buffer's width.
    const int x0 = within(std::floor(-look.left), device.width);
    const int x1 = within(std::ceil(width * look.scale - look.left), device.width);
    const int y0 = within(std::floor(-look.top), device.height);
    const int y1 = within(std::ceil(height * look.scale - look.top), device.height);
    pixels_ = {device.pixels + static_cast<std::ptrdiff_t>(y0) * device.stride + x0,
               std::max(0, x1 - x0), std::max(0, y1 - y0), device.stride};
    // The origin moves along with the cropped buffer, so that DeviceX and DeviceY count from the
    // first pixel of pixels_: left = -10 and x0 = 10 give left_ = 0.
    left_ = look.left + x0;
    top_ = look.top + y0;
    // The font's name and size live in the host, not here, so a host that has served before must
    // be reset or it would keep its last font.
    text_.SetFont("", 0);
}

std::uint32_t SmoothRasterCanvas::PixelOf(Color color) const {
    return bytesRgba_ ? 0xFF000000u | (color & 0xFFFFFFu) : quarnex::PixelOf(color);
}

void SmoothRasterCanvas::SetFont(const std::string& name, int pointSize, Color color) {
    // The host needs only name and size, because its glyphs come back as coverage; the colour
    // stays here for TextOut to blend with.
    text_.SetFont(name, pointSize);
    font_ = PixelOf(color);
}

// The ends are in picture pixels and are converted here, but penWidth_ is already in device pixels
// and must not be scaled again.
void SmoothRasterCanvas::Stroke(double ax, double ay, double bx, double by) const {
    SmoothStroke(pixels_, static_cast<float>(DeviceX(ax)), static_cast<float>(DeviceY(ay)),
                 static_cast<float>(DeviceX(bx)), static_cast<float>(DeviceY(by)),
                 static_cast<float>(penWidth_), pen_);
}

// Dashes are counted in picture pixels from the line's own first step, so they grow with the
// scale, and each side of a rectangle starts the pattern afresh. At scale 2 with left_ = 0, a
// solid line from x = 0 to 3 runs from -0.5 to 2.5, which is device 0 to 6: three picture pixels,
// the end one left out.
void SmoothRasterCanvas::SmoothLine(int x0, int y0, int x1, int y1) {
    ForEachShownRun(x0, y0, x1, y1, width_, height_, DashesOf(style_),
                    [this](double ax, double ay, double bx, double by) { Stroke(ax, ay, bx, by); });
}

void SmoothRasterCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void SmoothRasterCanvas::LineTo(int x, int y) {
    // The end pixel is left out and becomes the next line's start, so joined lines do not draw
    // their joint twice.
    if (x != penX_ || y != penY_) SmoothLine(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

// The fill over the box's pixels, then the border as the raster's four lines round
// left..right-1 by top..bottom-1, so that a border outside the picture stays so.
void SmoothRasterCanvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    const Box held = HeldNear(box, width_, height_);
    if (brushStyle_ == BrushStyle::kSolid) {
        // Half a pixel is taken off because DeviceX gives a pixel's centre and the fill needs its
        // edge. At scale 4 with left_ = 0, a box from 2 to 5 fills from DeviceX(1.5) = 8 to
        // DeviceX(4.5) = 20, three pixels of four.
        FillArea(DeviceX(held.left - 0.5), DeviceY(held.top - 0.5), DeviceX(held.right - 0.5),
                 DeviceY(held.bottom - 0.5), brush_);
    }
    const int x0 = static_cast<int>(held.left), y0 = static_cast<int>(held.top);
    const int x1 = static_cast<int>(held.right - 1), y1 = static_cast<int>(held.bottom - 1);
    // Each side starts on its corner and stops before the next, so the four close the border. In a
    // box one pixel high two sides have no length and are skipped; the other two run there and
    // back, and only together reach both end pixels.
    const int corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int i = 0; i < 4; ++i) {
        const int* from = corners[i];
        const int* to = corners[i + 1];
        if (from[0] != to[0] || from[1] != to[1]) SmoothLine(from[0], from[1], to[0], to[1]);
    }
}

// Curves keep their whole box: moving an edge of it would move the part of the
// curve that shows. The curve runs through the box's outer pixels' centres.
void SmoothRasterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    if (brushStyle_ == BrushStyle::kSolid) {
        // One less than the box's width, halved, since the curve joins pixel centres: a box from 2
        // to 7 has rx = 2 and centre 4, reaching the centres of pixels 2 and 6.
        const double rx = static_cast<double>(box.right - box.left - 1) / 2;
        const double ry = static_cast<double>(box.bottom - box.top - 1) / 2;
        FillEllipse(DeviceX(static_cast<double>(box.left) + rx),
                    DeviceY(static_cast<double>(box.top) + ry), rx * scale_, ry * scale_, brush_);
    }
    // Drawn after the fill, so that the pen lies over the fill's blended edge.
    Curve(box, 0, 360);
}

void SmoothRasterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2,
                             int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || Misses(box, width_, height_)) return;
    const ArcSweep arc = ArcSweepOf(box, x1, y1, x2, y2);
    Curve(box, arc.from, arc.sweep);
}

void SmoothRasterCanvas::Curve(const Box& box, double from, double sweep) {
    const double rx = static_cast<double>(box.right - box.left - 1) / 2;
    const double ry = static_cast<double>(box.bottom - box.top - 1) / 2;
    ForEachCurvePiece(static_cast<double>(box.left) + rx, static_cast<double>(box.top) + ry, rx, ry,
                      from, sweep, scale_, [this](double ax, double ay, double bx, double by) {
                          // ForEachCurvePiece has already applied the scale and the half-pixel
                          // shift, so only the buffer's origin is subtracted; going through Stroke
                          // would scale twice.
                          SmoothStroke(
                              pixels_, static_cast<float>(ax - left_),
                              static_cast<float>(ay - top_), static_cast<float>(bx - left_),
                              static_cast<float>(by - top_), static_cast<float>(penWidth_), pen_);
                      });
}

// Text at its top-left corner, on its brush's box where the brush is solid; text
// that cannot show is left out.
void SmoothRasterCanvas::TextOut(int x, int y, const std::string& text) {
    const TextSize size = text_.Extent(text);
    // Added in 64 bits, as x or y near the largest int would overflow.
    const Box background(x, y, std::int64_t{x} + size.width, std::int64_t{y} + size.height);
    // Text that starts inside the picture is drawn even if its measured box is empty.
    const bool anchored = x >= 0 && x < width_ && y >= 0 && y < height_;
    if (!anchored && (background.IsEmpty() || Misses(background, width_, height_))) return;
    if (brushStyle_ == BrushStyle::kSolid && !background.IsEmpty() &&
        !Misses(background, width_, height_)) {
        const Box held = HeldNear(background, width_, height_);
        FillArea(DeviceX(held.left), DeviceY(held.top), DeviceX(held.right), DeviceY(held.bottom),
                 brush_);
    }
    // The levels last only until the next call to the host, so nothing may call it before the loop
    // below is done.
    const TextCoverage glyphs = text_.Coverage(text, scale_);
    const long originX = std::lround(DeviceX(x)) + glyphs.left;
    const long originY = std::lround(DeviceY(y)) + glyphs.top;
    // Glyph columns are cut to the buffer: with originX = -5 the loop starts at column 5, which
    // lands on buffer column 0.
    const long i0 = std::max(0L, -originX),
               i1 = std::min<long>(glyphs.width, pixels_.width - originX);
    const long j0 = std::max(0L, -originY),
               j1 = std::min<long>(glyphs.height, pixels_.height - originY);
    for (long j = j0; j < j1; ++j) {
        const std::uint8_t* levels = glyphs.levels + j * glyphs.width;
        std::uint32_t* row = pixels_.Row(originY + j) + originX;
        // Stretches 0..255 to 0..256, so that full coverage stores the font's colour unblended:
        // 255 * 257 + 128 = 65663, and shifted by 8 that is 256.
        for (long i = i0; i < i1; ++i) Put(row[i], font_, (levels[i] * 257u + 128) >> 8);
    }
}

void SmoothRasterCanvas::FillArea(double x0, double y0, double x1, double y1,
                                  std::uint32_t colour) const {
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0);
    x1 = std::min(x1, static_cast<double>(pixels_.width));
    y1 = std::min(y1, static_cast<double>(pixels_.height));
    // Negated so that a NaN edge returns as well as an empty area.
    if (!(x0 < x1 && y0 < y1)) return;
    // The last pixel is the one holding the end, or the one before it if the end falls on a
    // boundary. From 1.25 to 3.5, i0 = 1 and i1 = 3, with shares 0.75, 1 and 0.5.
    const int i0 = static_cast<int>(x0), i1 = static_cast<int>(std::ceil(x1)) - 1;
    const int j0 = static_cast<int>(y0), j1 = static_cast<int>(std::ceil(y1)) - 1;
    // The shares of the first and last columns; those between are whole.
    const double firstShare = i0 == i1 ? x1 - x0 : i0 + 1 - x0;
    const double lastShare = x1 - i1;
    for (int j = j0; j <= j1; ++j) {
        const double rowShare = std::min(y1, j + 1.0) - std::max(y0, static_cast<double>(j));
        std::uint32_t* row = pixels_.Row(j);
        Put(row[i0], colour, WeightOf(firstShare * rowShare));
        const std::uint32_t whole = WeightOf(rowShare);
        for (int i = i0 + 1; i < i1; ++i) Put(row[i], colour, whole);
        // With a single column the first Put has already used the full width; a second would blend
        // it twice.
        if (i1 > i0) Put(row[i1], colour, WeightOf(lastShare * rowShare));
    }
}

// Each row's share of the ellipse from kEllipseSamples lines across it: where all
// of them cross a pixel whole it takes the colour, elsewhere the mean of what each
// covers of it.
void SmoothRasterCanvas::FillEllipse(double cx, double cy, double rx, double ry,
                                     std::uint32_t colour) const {
    // A box one pixel wide or high has a zero semi-axis, which would divide by zero below; its
    // outline alone is drawn.
    if (!(rx > 0 && ry > 0)) return;
    const int j0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int j1 = std::min(pixels_.height - 1, static_cast<int>(std::ceil(cy + ry)));
    const double width = pixels_.width;
    for (int j = j0; j <= j1; ++j) {
        double from[kEllipseSamples], to[kEllipseSamples];
        double lowest = width, highest = 0, innerFrom = 0, innerTo = width;
        for (int k = 0; k < kEllipseSamples; ++k) {
            // The lines cross the row at 0.125, 0.375, 0.625 and 0.875 of its height; a half of -1
            // marks a line that misses the ellipse.
            const double d = (j + (k + 0.5) / kEllipseSamples - cy) / ry;
            const double half = d * d < 1 ? rx * std::sqrt(1 - d * d) : -1;
            from[k] = std::clamp(cx - half, 0.0, width);
            to[k] = std::clamp(cx + half, 0.0, width);
            if (half < 0) from[k] = to[k] = 0;
            if (from[k] < to[k])
                lowest = std::min(lowest, from[k]), highest = std::max(highest, to[k]);
            // A line that misses empties the inner span, so no pixel of that row counts as whole.
            innerFrom = std::max(innerFrom, half < 0 ? width : from[k]);
            innerTo = std::min(innerTo, half < 0 ? 0.0 : to[k]);
        }
        if (!(lowest < highest)) continue;
        std::uint32_t* row = pixels_.Row(j);
        // Rounded inwards: an inner span from 3.2 to 9.7 makes pixels 4 to 8 whole.
        const int whole0 = static_cast<int>(std::ceil(innerFrom));
        const int whole1 = static_cast<int>(std::floor(innerTo));  // pixels < whole1
        // The mean length the lines cover within pixel i: 1, 1, 0.5 and 0 give 0.625, a weight of
        // 160.
        const auto share = [&](int i) {
            double sum = 0;
            for (int k = 0; k < kEllipseSamples; ++k)
                sum += std::max(
                    0.0, std::min(to[k], i + 1.0) - std::max(from[k], static_cast<double>(i)));
            return sum / kEllipseSamples;
        };
        const int first = static_cast<int>(lowest), last = static_cast<int>(std::ceil(highest)) - 1;
        for (int i = first; i <= last; ++i) {
            if (i >= whole0 && i < whole1) {
                std::fill(row + i, row + whole1, colour);
                // The whole run is filled at once; the loop's increment then continues at whole1.
                i = whole1 - 1;
                continue;
            }
            Put(row[i], colour, WeightOf(share(i)));
        }
    }
}

}  // namespace quarnex
