// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas calls with coordinates (or font sizes) at the ends of the int range, each
// with a call that shows the same in a 64 by 48 image: whatever lies off the image
// cannot show, so a canvas must draw both alike.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/canvas.h"

namespace quarnex::canvas_limits {

using Drawing = std::function<void(Canvas&)>;

struct LimitCase {
    const char* name;
    Drawing extreme;
    Drawing nearby;
};

inline constexpr int kMin = std::numeric_limits<int>::min();
inline constexpr int kMax = std::numeric_limits<int>::max();

inline void ClearBrush(Canvas& c) {
    c.SetBrushStyle(BrushStyle::kClear);
}

inline void BlueBrush(Canvas& c) {
    c.SetBrushStyle(BrushStyle::kSolid);
    c.SetBrushColor(PackColor(0, 0, 255));
}

inline const std::vector<LimitCase> kLimitCases = {
    {"LineAcrossTheRange",
     [](Canvas& c) {
         c.MoveTo(kMin, kMin);
         c.LineTo(kMax, kMax);
     },
     [](Canvas& c) {
         c.MoveTo(-1000, -1000);
         c.LineTo(1000, 1000);
     }},
    {"RectangleAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(kMin, 10, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.Rectangle(-100, 10, 200, 20);
     }},
    {"FilledRectangleWithCornersSwapped",
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(kMax, kMax, kMin, 5);
     },
     [](Canvas& c) {
         BlueBrush(c);
         c.Rectangle(-100, 5, 200, 200);
     }},
    // On the raster the dashes count round the whole outline: from the bottom
    // edge's right end kMax - 1, the pixel x is dash 2^33 + 15 - x, as in the nearby
    // box 617 - x (2^33 + 15 and 617 are both 5 modulo 6).
    {"DottedRectangleAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.SetPenStyle(PenStyle::kDot);
         c.Rectangle(kMin, kMin, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.SetPenStyle(PenStyle::kDot);
         c.Rectangle(-100, -100, 200, 20);
     }},
    // So flat that its top and bottom run straight across the image.
    {"EllipseAcrossTheRange",
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(kMin, 10, kMax, 20);
     },
     [](Canvas& c) {
         ClearBrush(c);
         c.Ellipse(-100000000, 10, 100000000, 20);
     }},
    {"UpperHalfArcAcrossTheRange", [](Canvas& c) { c.Arc(kMin, 10, kMax, 20, kMax, 15, kMin, 15); },
     [](Canvas& c) { c.Arc(-1000000, 10, 1000000, 20, 1000000, 15, -1000000, 15); }},
    {"ArcAtTheFarCorner",
     [](Canvas& c) {
         c.Arc(kMax - 20, kMax - 20, kMax, kMax, kMax, kMax - 10, kMax - 10, kMax - 20);
     },
     [](Canvas&) {}},
    {"TextAtTheCornersOfTheRange",
     [](Canvas& c) {
         BlueBrush(c);
         c.SetFont("Ms Scans Seris", 8, kWhite);
         const int places[][2] = {{kMax, kMax}, {kMin, kMin}, {kMax, 5},     {5, kMax},
                                  {kMin, 5},    {5, kMin},    {5, kMax - 5}, {kMax - 5, 5}};
         for (const auto& p : places) c.TextOut(p[0], p[1], "Ray");
     },
     [](Canvas&) {}},
    // Sizes beyond the largest font Qt measures reliably draw at that size.
    {"FontSizesBeyondTheLargest",
     [](Canvas& c) {
         BlueBrush(c);
         c.SetFont("Ms Scans Seris", kMin, kWhite);
         c.TextOut(-4000, -4000, "Ray");
         c.SetFont("Ms Scans Seris", kMax, PackColor(0, 255, 0));
         c.TextOut(40, -4000, "Ray");
     },
     [](Canvas& c) {
         BlueBrush(c);
         c.SetFont("Ms Scans Seris", -8192, kWhite);
         c.TextOut(-4000, -4000, "Ray");
         c.SetFont("Ms Scans Seris", 6144, PackColor(0, 255, 0));
         c.TextOut(40, -4000, "Ray");
     }},
};

}  // namespace quarnex::canvas_limits
