// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/line_pixels.h"

namespace quarnex {
namespace {

// slope * i / major with its remainder, exact for any int coordinates.
struct Quotient {
    std::int64_t whole, rest;
};
Quotient Divide(std::int64_t slope, std::int64_t i, std::int64_t major) {
    constexpr std::int64_t kNarrow = std::int64_t{1} << 31;
    if (slope < kNarrow && i < kNarrow) {
        const std::int64_t product = slope * i;
        return {product / major, product % major};
    }
    const WideInt product = static_cast<WideInt>(slope) * i;
    return {static_cast<std::int64_t>(product / major), static_cast<std::int64_t>(product % major)};
}

}  // namespace

std::optional<LineSteps> VisibleLineSteps(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                          std::int64_t y1, int width, int height) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (major == 0) return std::nullopt;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t majorFrom = xMajor ? x0 : y0;
    const std::int64_t minorFrom = xMajor ? y0 : x0;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t majorLimit = (xMajor ? width : height) - 1;
    const std::int64_t minorLimit = (xMajor ? height : width) - 1;
    const std::int64_t slope = std::llabs(minorDelta);
    const int minorSign = minorDelta < 0 ? -1 : 1;

    std::int64_t first = 0, last = major - 1;
    // A line between two pixels of the image stays inside it.
    const bool inside = x0 >= 0 && x0 < width && y0 >= 0 && y0 < height && x1 >= 0 && x1 < width &&
                        y1 >= 0 && y1 < height;
    if (!inside) {
        // Steps i with majorFrom + majorStep * i inside 0..majorLimit.
        first = std::max<std::int64_t>(majorStep > 0 ? -majorFrom : majorFrom - majorLimit, 0);
        last = std::min<std::int64_t>(majorStep > 0 ? majorLimit - majorFrom : majorFrom, last);
        if (first > last) return std::nullopt;

        // The pixel nearest to the ideal line at step i is minorDelta * i / major
        // rounded, a tie going to the side of the start.
        auto minorAt = [&](std::int64_t i) {
            const Quotient q = Divide(slope, i, major);
            return minorFrom + minorSign * (q.whole + (2 * q.rest > major ? 1 : 0));
        };
        auto within = [&](std::int64_t i) {
            const std::int64_t minor = minorAt(i);
            return minor >= 0 && minor <= minorLimit;
        };
        // The minor coordinate moves one way only, so the steps inside the image
        // along it form one run: find its ends by bisection.
        auto firstWhere = [](std::int64_t lo, std::int64_t hi, auto&& holds) {  // F..F T..T
            while (lo < hi) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                if (holds(mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        if (!within(first) || !within(last)) {
            const std::int64_t entering = firstWhere(first, last + 1, [&](std::int64_t i) {
                const std::int64_t m = minorAt(i);
                return minorSign > 0 ? m >= 0 : m <= minorLimit;
            });
            if (entering > last || !within(entering)) return std::nullopt;
            last = firstWhere(entering, last + 1, [&](std::int64_t i) { return !within(i); }) - 1;
            first = entering;
        }
    }

    // From one step to the next the rounded offset grows by 0 or 1 (|minorDelta| <=
    // major); `excess` = 2 * remainder - major decides it exactly, without branching
    // on the slope's pattern.
    const Quotient q = Divide(slope, first, major);
    std::int64_t rounded = q.whole;
    std::int64_t excess = 2 * q.rest - major;
    if (excess > 0) ++rounded;
    // excess then runs in (-major, major] relative to the rounded value.
    if (excess > 0) excess -= 2 * major;
    const std::int64_t along = majorFrom + majorStep * first;
    const std::int64_t across = minorFrom + minorSign * rounded;
    return LineSteps{
        xMajor, first, last, xMajor ? along : across, xMajor ? across : along, majorStep, minorSign,
        excess, slope, major};
}

}  // namespace quarnex
