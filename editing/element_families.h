// SPDX-License-Identifier: GPL-3.0-or-later
// The element kinds grouped by how the mouse treats them, by kind code and by
// record type. The record type alone decides the shape: rays, lenses, plane
// mirrors and plain lines are segments; rectangular glass and annotations are
// boxes; the spherical mirrors are arcs.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/geometry_records.h"
#include "model/kind_table.h"
#include "numeric/portable_math.h"
#include "platform/canvas.h"
#include "render/pixels.h"

namespace quarnex {

inline bool IsSegmentKind(int kind) {
    return HasFamily(kind, Family::kSegment);
}

// Kinds whose handles can be grabbed; mirrors and annotations only show theirs.
inline bool IsReshapeableKind(int kind) {
    return KindHas(kind, [](auto tag) { return decltype(tag)::Type::reshapeable; });
}

// Kinds that follow the pointer during a live-mode move. Plain lines and
// annotations carry no light and wait for the release.
inline bool FollowsLiveMove(int kind) {
    return KindHas(kind, [](auto tag) { return decltype(tag)::Type::followsLiveMove; });
}

template <class R>
concept SegmentRecord =
    std::same_as<R, LightRay> || std::same_as<R, Lens> || std::same_as<R, PlaneMirror> ||
    std::same_as<R, PointSource> || std::same_as<R, ParallelBeam> || std::same_as<R, Screen>;

template <class R>
concept BoxRecord = std::same_as<R, RectangularGlass> || std::same_as<R, Note>;

template <class R>
concept CircleRecord = std::same_as<R, SemicircularGlass> || std::same_as<R, RoundGlass>;

template <class R>
concept ReshapeableRecord = SegmentRecord<R> || std::same_as<R, RectangularGlass> ||
    std::same_as<R, Prism> || CircleRecord<R>;

// The point an element turns about.
struct Pivot {
    double x, y;
};

// What the kinds of one shape share under the pointer (see editing/kind_rules.h).
namespace family {

// A record with the colour (red, green, blue).
template <class R>
R Colored(R r, int red, int green, int blue) {
    r.red = red, r.green = green, r.blue = blue;
    return r;
}

inline void Shift(float& x, float& y, int dx, int dy) {
    x = static_cast<float>(x + static_cast<double>(dx));
    y = static_cast<float>(y + static_cast<double>(dy));
}

// An outline's point offset from (ox, oy) by the record's (to - from), on whole pixels.
inline int Offset(int o, float to, float from) {
    return Pixel(o + (static_cast<double>(to) - from));
}

inline void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Counter-clockwise with y up: an offset (dx, dy) on the screen becomes
// (dx cos a + dy sin a, dy cos a - dx sin a), about the pivot.
struct Rotation {
    double cosA, sinA;
    double pivotX, pivotY;

    void Apply(float& x, float& y) const {
        const double dx = x - pivotX, dy = y - pivotY;
        x = static_cast<float>(pivotX + (dx * cosA + dy * sinA));
        y = static_cast<float>(pivotY + (dy * cosA - dx * sinA));
    }
};

inline double RadiansOfDegrees(int degrees) {
    return degrees * (kPi / 180);
}

inline Rotation RotationOf(double pivotX, double pivotY, int degrees) {
    const double radians = RadiansOfDegrees(degrees);
    return {math::Cos(radians), math::Sin(radians), pivotX, pivotY};
}

// Segments: rays, lenses, plane mirrors, plain lines, the point source (from the
// source to its aim point), the parallel beam and the screen.
namespace segment {

// How much longer the way from one end through (x, y) to the other is than the
// segment (d1 + d2 - length), computed without subtracting large distances: an end
// typed far away (1E30, or as far as a single reaches) leaves the excess near the
// visible part exact to a small fraction of a pixel.
double ExcessOverLength(double x1, double y1, double x2, double y2, double x, double y);

// An ellipse with the end points as foci and a major axis one pixel longer than
// the segment: about 7 pixels either side of a 100-pixel segment's middle.
template <SegmentRecord R>
bool Covers(const R& r, float x, float y) {
    return ExcessOverLength(r.x1, r.y1, r.x2, r.y2, x, y) < 1;
}

template <SegmentRecord R>
void Place(R& r, int nx, int ny) {
    r.x2 = static_cast<float>(nx + (static_cast<double>(r.x2) - r.x1));
    r.y2 = static_cast<float>(ny + (static_cast<double>(r.y2) - r.y1));
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
}

template <SegmentRecord R>
void Translate(R& r, int dx, int dy) {
    Shift(r.x1, r.y1, dx, dy);
    Shift(r.x2, r.y2, dx, dy);
}

template <SegmentRecord R>
void Outline(Canvas& c, const R& r, int ox, int oy) {
    Line(c, ox, oy, Offset(ox, r.x2, r.x1), Offset(oy, r.y2, r.y1));
}

template <SegmentRecord R>
void SetHandle(R& r, int handle, int x, int y) {
    float& hx = handle == 1 ? r.x1 : r.x2;
    float& hy = handle == 1 ? r.y1 : r.y2;
    hx = static_cast<float>(x);
    hy = static_cast<float>(y);
}

template <SegmentRecord R>
void HandleOutline(Canvas& c, const R& r, int handle, int x, int y) {
    if (handle == 1)
        Line(c, x, y, Pixel(r.x2), Pixel(r.y2));
    else
        Line(c, x, y, Pixel(r.x1), Pixel(r.y1));
}

// Segments turn about their midpoint.
template <SegmentRecord R>
Pivot PivotOf(const R& r) {
    return {(static_cast<double>(r.x1) + r.x2) / 2, (static_cast<double>(r.y1) + r.y2) / 2};
}

template <SegmentRecord R>
void TurnPoints(R& r, double pivotX, double pivotY, int degrees) {
    const Rotation rotation = RotationOf(pivotX, pivotY, degrees);
    rotation.Apply(r.x1, r.y1);
    rotation.Apply(r.x2, r.y2);
}

// From the anchor to the release; nothing for a click.
template <SegmentRecord R>
std::optional<R> New(R r, float ax, float ay, float rx, float ry) {
    if (ax == rx && ay == ry) return std::nullopt;
    r.x1 = ax, r.y1 = ay, r.x2 = rx, r.y2 = ry;
    return r;
}

}  // namespace segment

// Boxes: rectangular glass and notes, axis-aligned.
namespace box {

// Strictly inside: a press on the border line does not pick the box.
template <BoxRecord R>
bool Covers(const R& r, float x, float y) {
    return r.x1 < x && x < r.x2 && r.y1 < y && y < r.y2;
}

template <BoxRecord R>
void Place(R& r, int nx, int ny, double width, double height) {
    r.x1 = static_cast<float>(nx);
    r.y1 = static_cast<float>(ny);
    r.x2 = static_cast<float>(nx + width);
    r.y2 = static_cast<float>(ny + height);
}

template <BoxRecord R>
void Translate(R& r, int dx, int dy) {
    Shift(r.x1, r.y1, dx, dy);
    Shift(r.x2, r.y2, dx, dy);
}

inline void Outline(Canvas& c, int ox, int oy, int width, int height) {
    c.Rectangle(ox, oy, Pixel(static_cast<double>(ox) + width),
                Pixel(static_cast<double>(oy) + height));
}

}  // namespace box

// Circles: round and semicircular glass, placed by their centre; handle 1 is the
// centre, handle 2 a point of the rim that sets the radius.
namespace circle {

// Inside the disc or within 5 pixels of its rim (a semicircle's whole disc counts).
template <CircleRecord R>
bool Covers(const R& r, float x, float y) {
    return std::hypot(static_cast<double>(x) - r.cx, static_cast<double>(y) - r.cy) <
           std::fabs(static_cast<double>(r.r)) + 5;
}

template <CircleRecord R>
void Place(R& r, int nx, int ny) {
    r.cx = static_cast<float>(nx);
    r.cy = static_cast<float>(ny);
}

template <CircleRecord R>
void Translate(R& r, int dx, int dy) {
    Shift(r.cx, r.cy, dx, dy);
}

inline void Outline(Canvas& c, int ox, int oy, float radius) {
    c.Ellipse(Pixel(ox - radius), Pixel(oy - radius), Pixel(ox + radius), Pixel(oy + radius));
}

// Centre at the anchor, radius to the release; nothing for a click.
template <CircleRecord R>
std::optional<R> New(R r, float ax, float ay, float rx, float ry) {
    r.r = Distance(ax, ay, rx, ry);
    if (!(r.r > 0)) return std::nullopt;
    r.cx = ax, r.cy = ay;
    return r;
}

}  // namespace circle

}  // namespace family

}  // namespace quarnex
