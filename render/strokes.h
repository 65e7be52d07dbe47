// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes the element symbols are drawn with, in work-area pixels.
#pragma once

#include "platform/canvas.h"
#include "render/pixels.h"

namespace quarnex {

// MoveTo and LineTo at the pixels of the two points.
void Line(Canvas& c, float x1, float y1, float x2, float y2);
// `length` pixels from (x, y) along `heading`.
void Stroke(Canvas& c, float x, float y, double length, Heading heading);
// The circle of `radius` pixels about (x, y).
void Circle(Canvas& c, float x, float y, float radius);
// Two barbs of 10 pixels from (x, y), at angle +- spread.
void Barbs(Canvas& c, float x, float y, double angle, double spread);

// A record's colour, packed for the canvas.
Color RecordColor(const auto& r) {
    return PackColor(r.red, r.green, r.blue);
}

}  // namespace quarnex
