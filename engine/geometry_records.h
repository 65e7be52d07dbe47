// SPDX-License-Identifier: GPL-3.0-or-later
// The value records the intersections work on. All coordinates are in the user
// frame (y up), all angles in radians.
#pragma once

namespace quarnex {

struct PointF {
    float x = 0, y = 0;

    friend bool operator==(const PointF&, const PointF&) = default;
};

// A straight boundary from (x1, y1) to (x2, y2). slope and intercept describe its
// line y = slope * x + intercept and mean nothing when it is vertical; kind and
// index name the element that owns it.
struct Boundary {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float angle = 0;
    float slope = 0, intercept = 0;
    int kind = 0;
    int index = 0;
};

// A light beam leaving (x, y) in direction angle. medium is -1 outside glass and
// anything else inside; the intersections read only the first five fields.
struct Beam {
    float x = 0, y = 0;
    float slope = 0, intercept = 0;
    float angle = 0;
    float nFactor = 0;
    int red = 0, green = 0, blue = 0;
    int medium = -1;
};

// A circular arc around (cx, cy), covering the directions seen from the centre
// from fromAngle counter-clockwise to toAngle; fromAngle is negative for an arc
// that runs through the direction 0.
struct Arc {
    float cx = 0, cy = 0;
    float fromAngle = 0, toAngle = 0;
    float radius = 0;
};

}  // namespace quarnex
