// SPDX-License-Identifier: GPL-3.0-or-later
// Plane geometry of the tracer: directions, distances, line coefficients and the
// intersections of a travelling beam with segments, lines and arcs. Stored values
// are single-precision floats; intersection points are rounded to float before
// they are compared.
#pragma once

#include <cmath>
#include <optional>

#include "engine/geometry_records.h"
#include "engine/line_angle_error.h"
#include "engine/user_frame.h"

namespace quarnex {

// Direction of (x1, y1) -> (x2, y2) given in work-area pixels (y down), counter-
// clockwise with y up. Coincident points have no direction: the result is 0 and
// `error` is raised.
float LineAngle(float x1, float y1, float x2, float y2, LineAngleError& error);

// Direction of (x1, y1) -> (x2, y2) in the user frame (y up).
float VectorAngle(float x1, float y1, float x2, float y2);

inline float Distance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

struct LineCoefficients {
    float slope = 0, intercept = 0;
};

// The line through two points; not for vertical lines.
LineCoefficients LineThrough(float x1, float y1, float x2, float y2);

// The line through (x, y) in direction angle (a huge slope when nearly vertical).
LineCoefficients LineAt(float x, float y, float angle);

// Results of the beam intersections.
inline constexpr int kMissed = 0;
inline constexpr int kMet = 1;
inline constexpr int kAtStart = 2;  // the beam's own start point

// What the intersections need to know of a line's direction, worked out once.
struct LineDirection {
    double halfTurn = 0;  // the angle less any half turn: equal values mean parallel lines
    bool steep = false;   // IsSteepAngle: treated as vertical, its slope unused
};

LineDirection DirectionOfLine(float angle);
// The same, with sine = std::sin(angle) already at hand.
LineDirection DirectionOfLine(float angle, double sine);

// A beam made ready to be tested against many boundaries.
struct BeamProbe {
    Beam b;
    LineDirection direction;
    double cos = 1, sin = 0;  // of b.angle
    double ahead = 0;         // a point counts as ahead beyond this distance along
};

// A point is ahead of the beam when it lies more than a thousandth of a pixel
// (`scale` user units per pixel) along the beam's direction.
BeamProbe ProbeOf(const Beam& b, int scale);

// Where beam b meets the bounded segment s (direction sd), ahead of it. On kMet
// writes `hit`.
int IntersectSegment(const Boundary& s, const LineDirection& sd, const BeamProbe& b, PointF& hit);
int IntersectSegment(const Boundary& s, const Beam& b, int scale, PointF& hit);

// Where the unbounded lines of s and b cross: kMissed when parallel, else kMet.
int IntersectLines(const Boundary& s, const Beam& b, PointF& hit);

enum class ArcPoints {
    kNearer,       // the nearer of the circle points that lie on the arc ahead
    kFartherOnly,  // only the circle point farther from the start: the beam has just
                   // left this arc, so the nearer one is its own start point
};

// Where beam b meets arc a, ahead of it. On kMet writes `hit`. With `nearerThan`
// above 0, points that lie that far from the beam's start or farther count as
// missed: a search that already met something at that distance needs no more.
int IntersectArc(const Arc& a, const BeamProbe& b, PointF& hit,
                 ArcPoints points = ArcPoints::kNearer, float nearerThan = 0);
int IntersectArc(const Arc& a, const Beam& b, int scale, PointF& hit,
                 ArcPoints points = ArcPoints::kNearer);

// Where the line from user point `from` in `direction` leaves the work area, the
// closed rectangle 0 <= x <= kWorkAreaWidth, 0 <= y <= kWorkAreaHeight in pixels.
// The edge it crosses is met exactly; `from` itself when it lies on an edge and the
// line heads out. Nothing when `from` lies outside, or scale 0 leaves no pixels.
std::optional<PointF> WorkAreaExit(PointF from, float direction, const UserFrame& frame);
// The same for the beam of a probe, whose cosine and sine are known.
std::optional<PointF> WorkAreaExit(const BeamProbe& probe, const UserFrame& frame);

// The edges P1 -> P2, P2 -> P3, P3 -> P1 of a triangle with whole-pixel vertices,
// in the user frame. Building them raises `error` for coincident vertices.
struct TriangleEdges {
    Boundary edge[3];
    LineDirection direction[3];
};

TriangleEdges EdgesOfTriangle(int x1, int y1, int x2, int y2, int x3, int y3,
                              const UserFrame& frame, LineAngleError& error);

// Whether the whole-pixel point (px, py) lies inside the triangle, by counting the
// edges that a beam going right from it crosses.
bool PointInTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int px, int py,
                     const UserFrame& frame, LineAngleError& error);
bool PointInTriangle(const TriangleEdges& edges, int px, int py, const UserFrame& frame);

}  // namespace quarnex
