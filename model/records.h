// SPDX-License-Identifier: GPL-3.0-or-later
// Element records, fields in declared order. Coordinates are work-area pixels
// (x right, y down); angles are radians counter-clockwise with y up; colours are
// 0..255 per channel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quarnex {

// Light ray: the traced light leaves (x2, y2) heading away from (x1, y1).
struct LightRay {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float nFactor = 0;  // multiplies every glass index for this ray
    int red = 0, green = 0, blue = 0;
};

// Axis-parallel rectangular glass block given by two opposite corners.
struct RectangularGlass {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float n = 0;
    int red = 0, green = 0, blue = 0;
};

// Triangular glass block (prism) given by its vertices.
struct Prism {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    float n = 0;
    int red = 0, green = 0, blue = 0;
};

// Ideal thin lens; its table decides whether it converges or diverges.
struct Lens {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float f = 0;  // focal length in pixels
    int red = 0, green = 0, blue = 0;
};

// Spherical mirror arc; its table decides which face reflects. The four point
// fields are the arc's end points, kept in step with centre, radius and angles.
struct SphericalMirror {
    std::string label;
    float cx = 0, cy = 0;
    float r = 0;
    float fromAngle = 0, toAngle = 0;
    float xs = 0, ys = 0;
    float xe = 0, ye = 0;
    float f = 0;  // shown by the mirror dialog only; not stored in files
    int red = 0, green = 0, blue = 0;
};

// Plane mirror, and the plain line of the same layout.
struct PlaneMirror {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int red = 0, green = 0, blue = 0;
};
using PlainLine = PlaneMirror;

// Annotation: label is its one line of text, (x2, y2) follows from the text extent.
struct Note {
    std::string label;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int red = 0, green = 0, blue = 0;
    int fontSize = 0;  // points
    std::string fontName;
};

// Thick convex lens of the reserved kind 4: its fields have no meaning yet.
struct ThickLens {
    std::string label;
    std::array<std::int32_t, 11> fields{};
};

}  // namespace quarnex
