// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/raster_canvas.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/raster/ellipse_pixels.h"
#include "platform/raster/line_pixels.h"

namespace quarnex {
namespace {

// Applies `apply` to the pixel words of the visible steps of a line that lie on a
// dash; `first` is the word of the first of them.
template <bool kDashed, class Apply>
void WalkLine(const LineSteps& steps, std::uint32_t* first, std::ptrdiff_t stride, Dashes dashes,
              Apply apply) {
    const std::ptrdiff_t along = steps.xMajor ? steps.majorStep : steps.majorStep * stride;
    const std::ptrdiff_t across = steps.xMajor ? steps.minorStep * stride : steps.minorStep;
    const std::int64_t rise = 2 * steps.slope;
    const std::int64_t fall = 2 * steps.major;
    std::int64_t excess = steps.excess;
    std::ptrdiff_t at = 0;
    int phase = kDashed ? static_cast<int>(steps.first % dashes.period) : 0;
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        if (!kDashed || (dashes.on >> phase & 1)) apply(first[at]);
        if (kDashed && ++phase == dashes.period) phase = 0;
        // Selects rather than branches or multiplies: the loop's own chain stays short.
        excess += rise;
        const bool carry = excess > 0;
        at += carry ? along + across : along;
        excess = carry ? excess - fall : excess;
    }
}

// A line at most a quarter as steep as its diagonal, along x or along y: its pixels
// come in runs of four or more along its longer axis (rows of a line along x,
// columns of one along y), and each run is handed on at once, as a span: `apply`
// gets its first pixel, its length and the step from one of its pixels to the next.
// From an excess e <= 0 the run goes on for the steps until e + k * rise turns
// positive, k = (-e) / rise + 1; then the line moves across as WalkLine moves it.
// The same pixels as WalkLine's.
template <class ApplySpan>
void WalkRuns(const LineSteps& steps, std::uint32_t* first, std::ptrdiff_t stride,
              ApplySpan apply) {
    const std::ptrdiff_t along = steps.xMajor ? steps.majorStep : steps.majorStep * stride;
    const std::ptrdiff_t across = steps.xMajor ? steps.minorStep * stride : steps.minorStep;
    const std::int64_t rise = 2 * steps.slope;
    const std::int64_t fall = 2 * steps.major;
    std::int64_t excess = steps.excess;
    std::uint32_t* at = first;
    for (std::int64_t left = steps.last - steps.first + 1; left > 0;) {
        const std::int64_t run = rise == 0 ? left : std::min(left, -excess / rise + 1);
        apply(at, run, along);
        at += run * along;
        excess += run * rise;
        if (excess > 0) {
            excess -= fall;
            at += across;
        }
        left -= run;
    }
}

bool InRuns(const LineSteps& steps) {
    return steps.excess <= 0 && 8 * steps.slope <= 2 * steps.major;
}

// A span's pixels from `at` on, `run` of them `step` apart, through `pixel`.
template <class Pixel>
void EachOfSpan(std::uint32_t* at, std::int64_t run, std::ptrdiff_t step, Pixel pixel) {
    for (std::int64_t k = 0; k < run; ++k, at += step) pixel(*at);
}

template <bool kDashed>
void WalkLine(const LineSteps& steps, std::uint32_t* first, std::ptrdiff_t stride, Dashes dashes,
              const Ink& ink) {
    if (InRuns(steps)) {
        const std::uint32_t colour = ink.pixel;
        if (kDashed) {
            // The pattern goes on from span to span along the line.
            int phase = static_cast<int>(steps.first % dashes.period);
            WalkRuns(steps, first, stride, [&](std::uint32_t* at, std::int64_t run, auto step) {
                EachOfSpan(at, run, step, [&](std::uint32_t& p) {
                    if (dashes.on >> phase & 1) ink.Apply(p);
                    if (++phase == dashes.period) phase = 0;
                });
            });
        } else if (ink.flips) {
            WalkRuns(steps, first, stride, [&ink](std::uint32_t* at, std::int64_t run, auto step) {
                EachOfSpan(at, run, step, [&ink](std::uint32_t& p) { ink.Apply(p); });
            });
        } else {
            WalkRuns(steps, first, stride,
                     [colour](std::uint32_t* at, std::int64_t run, std::ptrdiff_t step) {
                         if (step == 1) {
                             std::fill(at, at + run, colour);
                         } else if (step == -1) {
                             std::fill(at - run + 1, at + 1, colour);
                         } else {
                             EachOfSpan(at, run, step, [colour](std::uint32_t& p) { p = colour; });
                         }
                     });
        }
        return;
    }
    if (ink.flips) {
        WalkLine<kDashed>(steps, first, stride, dashes, [&ink](std::uint32_t& p) { ink.Apply(p); });
    } else {
        const std::uint32_t colour = ink.pixel;
        WalkLine<kDashed>(steps, first, stride, dashes, [colour](std::uint32_t& p) { p = colour; });
    }
}

}  // namespace

RasterCanvas::RasterCanvas(PixelBuffer pixels, TextDrawer& text) : pixels_(pixels), text_(text) {}

void RasterCanvas::SetPenMode(PenMode mode) {
    mode_ = mode;
    pen_.flips = brush_.flips = mode == PenMode::kXor;
}

void RasterCanvas::SetPenColor(Color color) {
    pen_.pixel = PixelOf(color);
}

void RasterCanvas::SetPenStyle(PenStyle style) {
    dashes_ = DashesOf(style);
}

void RasterCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
}

void RasterCanvas::SetBrushColor(Color color) {
    brush_.pixel = PixelOf(color);
}

void RasterCanvas::SetFont(const std::string& name, int pointSize, Color color) {
    text_.SetFont(name, pointSize);
    fontColor_ = color;
}

void RasterCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
    const std::optional<LineSteps> steps =
        VisibleLineSteps(penX_, penY_, x, y, pixels_.width, pixels_.height);
    penX_ = x;
    penY_ = y;
    if (!steps) return;
    std::uint32_t* const first = pixels_.Row(steps->y) + steps->x;
    if (dashes_.Solid())
        WalkLine<false>(*steps, first, pixels_.stride, dashes_, pen_);
    else
        WalkLine<true>(*steps, first, pixels_.stride, dashes_, pen_);
}

bool RasterCanvas::Touches(const Box& box) const {
    return box.right > 0 && box.left < pixels_.width && box.bottom > 0 && box.top < pixels_.height;
}

void RasterCanvas::FillBox(const Box& box, const Ink& ink) {
    const std::int64_t left = std::max<std::int64_t>(box.left, 0);
    const std::int64_t right = std::min<std::int64_t>(box.right, pixels_.width) - 1;
    const std::int64_t top = std::max<std::int64_t>(box.top, 0);
    const std::int64_t bottom = std::min<std::int64_t>(box.bottom, pixels_.height) - 1;
    if (left > right) return;
    for (std::int64_t y = top; y <= bottom; ++y) ink.ApplyRun(pixels_, y, left, right);
}

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || !Touches(box)) return;
    if (box.right - box.left == 1 || box.bottom - box.top == 1) {
        ThinRectangle(box);
        return;
    }
    const bool filled = brushStyle_ == BrushStyle::kSolid;
    if (!dashes_.Solid()) {
        if (filled) FillBox(Box(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), brush_);
        DashedOutline(box, filled);
        return;
    }
    FillBox(Box(box.left, box.top, box.right, box.top + 1), pen_);
    FillBox(Box(box.left, box.bottom - 1, box.right, box.bottom), pen_);
    FillBox(Box(box.left, box.top + 1, box.left + 1, box.bottom - 1), pen_);
    FillBox(Box(box.right - 1, box.top + 1, box.right, box.bottom - 1), pen_);
    if (filled) FillBox(Box(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), brush_);
}

// The outline as four edges, each from the pixel after a corner up to the next
// corner, clockwise from the top-left corner. A pixel the pen leaves out keeps
// the brush where the fill reaches (the top row and left column but for their far
// ends).
void RasterCanvas::DashedOutline(const Box& box, bool filled) {
    const std::int64_t width = box.right - box.left;
    const std::int64_t height = box.bottom - box.top;
    const Ink* const gapInk = filled ? &brush_ : nullptr;
    // `count` pixels from (x, y) one step of (dx, dy) apart, the first with dash
    // index `index`; a gap pixel gets `gap` if it is not null.
    auto edge = [&](std::int64_t x, std::int64_t y, int dx, int dy, std::int64_t count,
                    std::int64_t index, const Ink* gap) {
        // Steps i in 0..count-1 whose pixel lies inside the image.
        std::int64_t first = 0, last = count - 1;
        auto within = [&](std::int64_t from, int step, std::int64_t size) {
            if (step == 0) {
                if (from < 0 || from >= size) last = -1;
                return;
            }
            // from + step * i in 0..size-1
            const std::int64_t lo = step > 0 ? -from : from - (size - 1);
            const std::int64_t hi = step > 0 ? size - 1 - from : from;
            first = std::max(first, lo);
            last = std::min(last, hi);
        };
        within(x, dx, pixels_.width);
        within(y, dy, pixels_.height);
        for (std::int64_t i = first; i <= last; ++i) {
            std::uint32_t& pixel = pixels_.Row(y + dy * i)[x + dx * i];
            if (dashes_.Draws(index + i))
                pen_.Apply(pixel);
            else if (gap)
                gap->Apply(pixel);
        }
    };
    const std::int64_t l = box.left, t = box.top, r = box.right - 1, b = box.bottom - 1;
    edge(l + 1, t, 1, 0, width - 2, 0, gapInk);
    edge(r, t, 1, 0, 1, width - 2, nullptr);
    edge(r, t + 1, 0, 1, height - 1, width - 1, nullptr);
    edge(r - 1, b, -1, 0, width - 1, width - 1 + height - 1, nullptr);
    edge(l, b - 1, 0, -1, height - 1, 2 * (width - 1) + height - 1, gapInk);
}

void RasterCanvas::ThinRectangle(const Box& box) {
    const std::int64_t width = box.right - box.left;
    const std::int64_t height = box.bottom - box.top;
    if (width == 1 && height == 1) return;
    // Both ways round run over the same pixels: the first from the second pixel to
    // the far end, the other back from the last but one; a pixel shows if either
    // has a dash on it.
    const bool across = height == 1;
    const std::int64_t start = across ? box.left : box.top;
    const std::int64_t length = across ? width : height;
    const std::int64_t size = across ? pixels_.width : pixels_.height;
    const std::int64_t from = std::max<std::int64_t>(start, 0);
    const std::int64_t to = std::min<std::int64_t>(start + length, size) - 1;
    for (std::int64_t p = from; p <= to; ++p) {
        const std::int64_t i = p - start;
        const bool on = (i >= 1 && dashes_.Draws(i - 1)) ||
                        (i <= length - 2 && dashes_.Draws(length - 1 + length - 2 - i));
        if (!on) continue;
        pen_.Apply(across ? pixels_.Row(box.top)[p] : pixels_.Row(p)[box.left]);
    }
}

void RasterCanvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || !Touches(box)) return;
    Curve(box, brushStyle_ == BrushStyle::kSolid, nullptr);
}

void RasterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const Box box(left, top, right, bottom);
    if (box.IsEmpty() || !Touches(box)) return;
    const Sector sector(box, x1, y1, x2, y2);
    Curve(box, false, &sector);
}

void RasterCanvas::Curve(const Box& box, bool filled, const Sector* sector) {
    EllipseRows rows(box);
    const std::int64_t width = pixels_.width;
    // Pixel columns from..to of row y, cut to the image; in a quadrant the sector
    // holds only in part, pixel by pixel.
    auto run = [&](std::int64_t y, std::int64_t from, std::int64_t to, const Ink& ink,
                   std::int64_t up, Sector::Share share) {
        from = std::max<std::int64_t>(from, 0);
        to = std::min<std::int64_t>(to, width - 1);
        if (from > to || share == Sector::Share::kNone) return;
        if (share == Sector::Share::kAll) {
            ink.ApplyRun(pixels_, y, from, to);
            return;
        }
        std::uint32_t* const row = pixels_.Row(y);
        for (std::int64_t x = from; x <= to; ++x) {
            if (sector->Contains(rows.ColumnOffset(x), up)) ink.Apply(row[x]);
        }
    };
    const std::int64_t top = std::max<std::int64_t>(box.top, 0);
    const std::int64_t bottom = std::min<std::int64_t>(box.bottom, pixels_.height) - 1;
    for (std::int64_t y = top; y <= bottom; ++y) {
        const std::int64_t offset = rows.RowOffset(y);
        if (sector && (offset < sector->FirstRowOffset() || offset > sector->LastRowOffset())) {
            continue;
        }
        const std::int64_t up = -offset;
        // Quadrants by their number in Sector: right and left of the centre.
        Sector::Share right = Sector::Share::kAll, left = Sector::Share::kAll;
        if (sector) {
            right = sector->QuadrantShare(up >= 0 ? 0 : 3);
            left = sector->QuadrantShare(up >= 0 ? 1 : 2);
            if (right == Sector::Share::kNone && left == Sector::Share::kNone) continue;
        }
        const EllipseRows::HalfRow half = rows.At(offset);
        if (filled && half.inner - 2 >= rows.FirstColumn()) {
            run(y, rows.Column(2 - half.inner), rows.Column(half.inner - 2), brush_, up,
                Sector::Share::kAll);
        }
        for (int i = 0; i < half.runs; ++i) {
            run(y, rows.Column(half.from[i]), rows.Column(half.to[i]), pen_, up, right);
            // The mirror image, without the centre column, which the right half has.
            const std::int64_t near = half.from[i] == 0 ? 2 : half.from[i];
            if (near <= half.to[i]) {
                run(y, rows.Column(-half.to[i]), rows.Column(-near), pen_, up, left);
            }
        }
    }
}

// Text that cannot show is left out, so that the host is only ever given places
// near the image. Its ink as the host measures it gets a pixel of slack.
void RasterCanvas::TextOut(int x, int y, const std::string& text) {
    const bool solid = brushStyle_ == BrushStyle::kSolid;
    const bool anchored = x >= 0 && x < pixels_.width && y >= 0 && y < pixels_.height;
    TextSize extent;
    if (solid || !anchored) extent = text_.Extent(text);
    if (!anchored) {
        const TextInk ink = text_.Ink(text);
        const Box reach(std::int64_t{x} + std::min(0, ink.left),
                        std::int64_t{y} + std::min(0, ink.top),
                        std::int64_t{x} + std::max(extent.width, ink.right),
                        std::int64_t{y} + std::max(extent.height, ink.bottom));
        if (reach.right < 0 || reach.left > pixels_.width || reach.bottom < 0 ||
            reach.top > pixels_.height) {
            return;
        }
    }
    if (solid) {
        const Box background(x, y, std::int64_t{x} + extent.width, std::int64_t{y} + extent.height);
        if (!background.IsEmpty()) FillBox(background, brush_);
    }
    text_.DrawGlyphs(x, y, text, fontColor_, mode_);
}

TextSize RasterCanvas::TextExtent(const std::string& text) {
    return text_.Extent(text);
}

}  // namespace quarnex
