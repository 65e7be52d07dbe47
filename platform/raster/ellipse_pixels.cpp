// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/ellipse_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarnex {
namespace {

// Steps from a hint before the search falls back on the square root: rows next to
// each other move the crossings by a few offsets, except where the curve is nearly
// flat.
constexpr int kHintSteps = 4;

// Semi-axes below this keep the ellipse's squares within 64 bits.
constexpr std::uint64_t kNarrowAxes = 1 << 15;

// Vectors shorter than this keep the sector's products within 64 bits.
constexpr std::int64_t kNarrowVectors = std::int64_t{1} << 30;

}  // namespace

EllipseRows::EllipseRows(const Box& box)
    : columnBase_(box.left + box.right),
      rowBase_(box.top + box.bottom),
      w_(static_cast<std::uint64_t>(box.right - box.left - 1)),
      h_(static_cast<std::uint64_t>(box.bottom - box.top - 1)),
      x0_(static_cast<std::int64_t>(w_ & 1)),
      y0_(static_cast<std::int64_t>(h_ & 1)),
      narrow_(w_ < kNarrowAxes && h_ < kNarrowAxes),
      crossHint_(x0_),
      midpointHint_(x0_) {}

// W^2 (H^2 - y^2), the reach of row offset y <= H: a column offset X lies outside
// the ellipse in that row when H^2 X^2 > the reach. W and H are below 2^32, so W^2
// and H^2 - y^2 fit 64 bits and their product 128; below 2^15 everything fits 64
// bits.
template <class Int>
Int EllipseRows::Reach(std::int64_t y) const {
    const auto row = static_cast<std::uint64_t>(y);
    return static_cast<Int>(w_ * w_) * (h_ * h_ - row * row);
}

// The condition grows with X; an offset beyond W stands for "none", and
// H (X + shift) stays below 2^64 for every X up to W.
template <class Int>
std::int64_t EllipseRows::SmallestColumn(std::int64_t y, int shift, std::int64_t& hint) const {
    if (y > static_cast<std::int64_t>(h_)) return hint = x0_;  // the row misses the ellipse
    const auto w = static_cast<std::int64_t>(w_);
    if (h_ == 0) return hint = w + 2;  // a flat ellipse: nothing lies beyond it in its row
    const Int reach = Reach<Int>(y);
    auto beyond = [&](std::int64_t s) {
        const Int length = static_cast<Int>(h_ * static_cast<std::uint64_t>(s));
        return length * length > reach;
    };
    auto holds = [&](std::int64_t x) { return x > w || beyond(x + shift); };
    std::int64_t x = hint;
    if (holds(x)) {
        for (int i = 0; i < kHintSteps && x - 2 >= x0_ && holds(x - 2); ++i) x -= 2;
        if (x - 2 < x0_ || !holds(x - 2)) return hint = x;
    } else {
        for (int i = 0; i < kHintSteps && !holds(x); ++i) x += 2;
        if (holds(x)) return hint = x;
    }
    // s = floor(sqrt(reach) / H) + 1, the smallest whole s with (H s)^2 > reach, at
    // most W + 1; the double estimate is off by far less than one and is corrected
    // exactly.
    auto s = static_cast<std::int64_t>(
        std::floor(std::sqrt(static_cast<double>(reach)) / static_cast<double>(h_)) + 1);
    s = std::clamp<std::int64_t>(s, 0, w + 1);
    while (s > 0 && beyond(s - 1)) --s;
    while (!beyond(s)) ++s;
    x = std::max(x0_, s - shift);
    if ((x - x0_) & 1) ++x;
    return hint = x;
}

std::int64_t EllipseRows::SmallestColumn(std::int64_t y, int shift, std::int64_t& hint) const {
    return narrow_ ? SmallestColumn<std::uint64_t>(y, shift, hint)
                   : SmallestColumn<WideUint>(y, shift, hint);
}

// Rows next to each other share a midpoint row: the last two are kept.
std::int64_t EllipseRows::MidpointColumn(std::int64_t y) {
    for (const Midpoint& m : midpoints_) {
        if (m.y == y) return m.column;
    }
    midpoints_[1] = midpoints_[0];
    midpoints_[0] = Midpoint{y, SmallestColumn(y, 0, midpointHint_)};
    return midpoints_[0].column;
}

EllipseRows::HalfRow EllipseRows::At(std::int64_t rowOffset) {
    const std::int64_t y = rowOffset < 0 ? -rowOffset : rowOffset;
    const auto w = static_cast<std::int64_t>(w_);
    // Columns whose crossing lies in this row: between the midpoint rows above and
    // below it (the row nearest the centre takes every column out to the side).
    const std::int64_t first = MidpointColumn(y + 1);
    const std::int64_t last = y == y0_ ? w : MidpointColumn(y - 1) - 2;
    // The row's own crossing, between the midpoint columns left and right of it
    // (the outermost column when the ellipse is a single pixel).
    const std::int64_t cross = std::min(SmallestColumn(y, 1, crossHint_), w);

    HalfRow row;
    if (first > last) {
        row.runs = 1;
        row.from[0] = row.to[0] = cross;
    } else if (cross >= first - 2 && cross <= last + 2) {
        row.runs = 1;
        row.from[0] = std::min(first, cross);
        row.to[0] = std::max(last, cross);
    } else {
        row.runs = 2;
        const bool crossFirst = cross < first;
        row.from[crossFirst ? 1 : 0] = first;
        row.to[crossFirst ? 1 : 0] = last;
        row.from[crossFirst ? 0 : 1] = row.to[crossFirst ? 0 : 1] = cross;
    }
    row.inner = row.from[0];
    return row;
}

Sector::Sector(const Box& box, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    : sx_(2 * x1 - (box.left + box.right)),
      sy_(box.top + box.bottom - 2 * y1),
      ex_(2 * x2 - (box.left + box.right)),
      ey_(box.top + box.bottom - 2 * y2) {
    if (sx_ == 0 && sy_ == 0) sx_ = 1;
    if (ex_ == 0 && ey_ == 0) ex_ = 1;
    narrow_ =
        std::max<std::int64_t>({std::llabs(sx_), std::llabs(sy_), std::llabs(ex_), std::llabs(ey_),
                                box.right - box.left, box.bottom - box.top}) < kNarrowVectors;
    full_ = Half<WideInt>(ex_, ey_) == 0 &&
            static_cast<WideInt>(sx_) * ey_ == static_cast<WideInt>(sy_) * ex_;
    constexpr std::int64_t kAxes[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int q = 0; q < 4; ++q) {
        const std::int64_t* from = kAxes[q];
        const std::int64_t* to = kAxes[q + 1];
        if (full_) {
            quadrants_[q] = Share::kAll;
        } else if (Before(to[0], to[1], from[0], from[1])) {
            quadrants_[q] = Share::kSome;  // the start radial runs through the quadrant
        } else if (Before(to[0], to[1], ex_, ey_)) {
            quadrants_[q] = Share::kAll;
        } else if (!Before(from[0], from[1], ex_, ey_)) {
            quadrants_[q] = Share::kNone;
        } else {
            quadrants_[q] = Share::kSome;
        }
    }
    FindRows(box);
}

template <class Int>
int Sector::Half(std::int64_t x, std::int64_t y) const {
    const Int cross = static_cast<Int>(sx_) * y - static_cast<Int>(sy_) * x;
    if (cross > 0) return 0;
    if (cross < 0) return 1;
    return static_cast<Int>(sx_) * x + static_cast<Int>(sy_) * y > 0 ? 0 : 1;
}

// Within one half turn two directions are less than half a turn apart, so the sign
// of their cross product orders them.
template <class Int>
bool Sector::Before(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) const {
    const int ha = Half<Int>(ax, ay);
    const int hb = Half<Int>(bx, by);
    if (ha != hb) return ha < hb;
    return static_cast<Int>(ax) * by - static_cast<Int>(ay) * bx > 0;
}

bool Sector::Before(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) const {
    return narrow_ ? Before<std::int64_t>(ax, ay, bx, by) : Before<WideInt>(ax, ay, bx, by);
}

bool Sector::Contains(std::int64_t dx, std::int64_t dy) const {
    if (full_) return true;
    if (dx == 0 && dy == 0) dx = 1;
    return Before(dx, dy, ex_, ey_);
}

// Along the ellipse the height rises from the bottom point to the top point and
// falls back, so the sector's part lies between the heights of its ends, or
// reaches the top or bottom if the sector holds the upward or downward direction.
// The ends' heights are worked out in floating point: the rows are a bound for the
// exact test of each pixel, and two pixels of room cover the rounding and the
// pixels that stand off the curve.
void Sector::FindRows(const Box& box) {
    const double w = static_cast<double>(box.right - box.left - 1);
    const double h = static_cast<double>(box.bottom - box.top - 1);
    firstRow_ = -(box.bottom - box.top);
    lastRow_ = box.bottom - box.top;
    if (full_ || w == 0 || h == 0) return;
    // The height (y up) of the ellipse's point in direction (x, y).
    auto height = [&](std::int64_t x, std::int64_t y) {
        const double dx = static_cast<double>(x) / w;
        const double dy = static_cast<double>(y) / h;
        return static_cast<double>(y) / std::sqrt(dx * dx + dy * dy);
    };
    double highest = std::max(height(sx_, sy_), height(ex_, ey_));
    double lowest = std::min(height(sx_, sy_), height(ex_, ey_));
    if (Contains(0, 1)) highest = h;
    if (Contains(0, -1)) lowest = -h;
    constexpr double kRoom = 4;
    firstRow_ = std::max(firstRow_, static_cast<std::int64_t>(std::floor(-highest - kRoom)));
    lastRow_ = std::min(lastRow_, static_cast<std::int64_t>(std::ceil(-lowest + kRoom)));
}

}  // namespace quarnex
