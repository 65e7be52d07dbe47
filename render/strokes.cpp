// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/strokes.h"

#include "render/pixels.h"

namespace quarnex {

// Reduces each stroke to whole-pixel canvas calls: Barbs goes through Stroke and Stroke through
// Line, so truncation waits until the end points are final.
void Line(Canvas& c, float x1, float y1, float x2, float y2) {
    c.MoveTo(Pixel(x1), Pixel(y1));
    c.LineTo(Pixel(x2), Pixel(y2));
}

void Stroke(Canvas& c, float x, float y, double length, Heading heading) {
    const ScreenPoint end = Toward(x, y, length, heading);
    Line(c, x, y, end.x, end.y);
}

void Circle(Canvas& c, float x, float y, float radius) {
    // Each side is truncated by itself: x = 10.5 with radius 3 spans 7 to 13.
    c.Ellipse(Pixel(x - radius), Pixel(y - radius), Pixel(x + radius), Pixel(y + radius));
}

void Barbs(Canvas& c, float x, float y, double angle, double spread) {
    Stroke(c, x, y, 10, HeadingOf(angle + spread));
    Stroke(c, x, y, 10, HeadingOf(angle - spread));
}

}  // namespace quarnex
