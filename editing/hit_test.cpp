// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/hit_test.h"

#include <cmath>

#include "editing/element_families.h"
#include "engine/geometry.h"
#include "engine/user_frame.h"
#include "model/kind_table.h"
#include "render/pixels.h"

namespace quarnex {
namespace {

struct Probe {
    int px, py;  // the press in whole pixels
    float x, y;  // the same as floats
    UserFrame frame;
    LineAngleError& error;
};

// An ellipse with the end points as foci and a major axis one pixel longer than
// the segment: about 7 pixels either side of a 100-pixel segment's middle.
template <SegmentRecord R>
bool Covers(const R& r, const Probe& p) {
    const float d1 = Distance(p.x, p.y, r.x1, r.y1);
    const float d2 = Distance(p.x, p.y, r.x2, r.y2);
    const float length = Distance(r.x1, r.y1, r.x2, r.y2);
    return static_cast<double>(length) + 1 > static_cast<double>(d1) + d2;
}

// Strictly inside: a press on the border line does not pick the box.
template <BoxRecord R>
bool Covers(const R& r, const Probe& p) {
    return r.x1 < p.x && p.x < r.x2 && r.y1 < p.y && p.y < r.y2;
}

bool Covers(const Prism& r, const Probe& p) {
    return PointInTriangle(Pixel(r.x1), Pixel(r.y1), Pixel(r.x2), Pixel(r.y2), Pixel(r.x3),
                           Pixel(r.y3), p.px, p.py, p.frame, p.error);
}

// A ring 10 pixels either side of the whole circle, the missing part of the arc
// included.
bool Covers(const SphericalMirror& r, const Probe& p) {
    return std::fabs(static_cast<double>(r.r) - Distance(p.x, p.y, r.cx, r.cy)) < 10;
}

template <class Table>
bool Search(const Table& table, int kind, const Probe& p, Hit& hit) {
    for (int i = 0; i < table.count && i < kTableCapacity; ++i) {
        if (Covers(table.item[i], p)) {
            hit = {kind, i};
            return true;
        }
    }
    return false;
}

}  // namespace

Hit HitTest(const WorkAreaState& s, int x, int y, LineAngleError& error) {
    const Probe p{x, y, static_cast<float>(x), static_cast<float>(y), FrameOf(s), error};
    Hit hit;
    AnyTableIn<HitTestOrder>(
        s, [&](const auto& table, int kind) { return Search(table, kind, p, hit); });
    return hit;
}

}  // namespace quarnex
