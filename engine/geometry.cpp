// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/angles.h"
#include "engine/direction_memo.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

// Direction of (dx, dy) with y up: exact single-precision values straight up and
// down, otherwise atan2 lifted into [0, 2pi).
float AngleOfVector(double dx, double dy) {
    if (dx == 0 && dy > 0) return static_cast<float>(kHalfPi);
    if (dx == 0 && dy < 0) return static_cast<float>(kThreeHalfPi);
    float a = static_cast<float>(math::Atan2(dy, dx));
    // Directions below the x axis come out of atan2 negative: dx = 1, dy = -1 gives -pi/4,
    // returned as 7pi/4.
    if (a < 0) a = static_cast<float>(a + kTwoPi);
    return a;
}

// Closed range with the ends in either order. When both ends are equal, v must match them exactly,
// so CrossLines has to reproduce the fixed coordinate of an axis-parallel segment.
bool Between(float v, float end1, float end2) {
    return end2 > end1 ? end1 <= v && v <= end2 : end2 <= v && v <= end1;
}

bool IsAhead(const BeamProbe& p, PointF q) {
    // Projects the offset from the beam's start onto its unit direction: negative behind, 0 at the
    // start. With ahead = 0.01, a point 0.005 along is still rejected.
    const double along =
        (static_cast<double>(q.x) - p.b.x) * p.cos + (static_cast<double>(q.y) - p.b.y) * p.sin;
    return along > p.ahead;
}

int CrossLines(const Boundary& s, const LineDirection& sd, const Beam& b, const LineDirection& bd,
               PointF& hit) {
    if (std::fabs(sd.halfTurn - bd.halfTurn) < kAngleTolerance) return kMissed;
    double x, y;
    // The boundary's slope is not read here. Taking x straight from the endpoint lets it pass
    // Between on a vertical segment, where x1 == x2.
    if (sd.steep) {
        x = s.x1;
        y = static_cast<double>(b.slope) * s.x1 + b.intercept;
    } else if (bd.steep) {
        x = b.x;
        y = static_cast<double>(s.slope) * b.x + s.intercept;
    } else {
        const double slopeGap = static_cast<double>(b.slope) - s.slope;
        // Directions 0 and slightly under pi pass the halfTurn test although their lines are
        // nearly parallel. Comparing slopes catches them and keeps the divisor away from zero.
        if (std::fabs(slopeGap) <= kAngleTolerance) return kMissed;
        // Equating the two line equations gives x. Boundary y = 5 and beam y = x + 1 give (5 - 1)
        // / 1 = 4; y then comes from the boundary's line, so slope 0 returns exactly 5, as Between
        // needs.
        const double quotient = (static_cast<double>(s.intercept) - b.intercept) / slopeGap;
        x = quotient;
        y = quotient * s.slope + s.intercept;  // from the quotient, not from the rounded x
    }
    hit = {static_cast<float>(x), static_cast<float>(y)};
    return kMet;
}

// An arc given by a negative fromAngle also covers the directions just below 2pi.
bool OnArc(const Arc& a, PointF p) {
    const float g = VectorAngle(a.cx, a.cy, p.x, p.y);
    if (a.fromAngle <= g && g <= a.toAngle) return true;
    // For an arc from -pi/2 to pi/2, g = 7pi/4 fails the first test, but one turn less is -pi/4,
    // which lies on the arc.
    return a.fromAngle < 0 && g - kTwoPi >= a.fromAngle;
}

// WorkAreaExit with the direction's cosine c and sine s.
std::optional<PointF> ExitAlong(PointF from, double c, double s, const UserFrame& frame) {
    if (frame.scale == 0) return std::nullopt;
    const double x = static_cast<double>(from.x) / frame.scale + frame.originX;
    const double y = frame.originY - static_cast<double>(from.y) / frame.scale;
    if (!(0 <= x && x <= kWorkAreaWidth && 0 <= y && y <= kWorkAreaHeight)) return std::nullopt;

    // One pixel along the direction moves the point by (c, -s) on the screen, whatever
    // the sign of scale: the user frame's length and its mapping back both carry it.
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Pixel distances along the direction to the edges it heads for; the smaller one decides. With
    // x = 30, c = -0.5 the side is 60 away; with y = 40, s = 0.5 the top is 80 away, so the side
    // is crossed first.
    const double toSide = c > 0 ? (kWorkAreaWidth - x) / c : c < 0 ? -x / c : kNever;
    const double toTopOrBottom = s > 0 ? y / s : s < 0 ? (y - kWorkAreaHeight) / s : kNever;
    const double length = frame.Length(std::min(toSide, toTopOrBottom));
    PointF exit{static_cast<float>(from.x + length * c), static_cast<float>(from.y + length * s)};
    // The crossed edge from whole pixels, so the end lies exactly on it (both at a corner).
    const PointF edge = frame.ToUserWhole(c > 0 ? kWorkAreaWidth : 0, s < 0 ? kWorkAreaHeight : 0);
    if (toSide <= toTopOrBottom) exit.x = edge.x;
    if (toTopOrBottom <= toSide) exit.y = edge.y;
    return exit;
}

}  // namespace

float LineAngle(float x1, float y1, float x2, float y2, LineAngleError& error) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y1) - y2;  // screen y grows downwards
    // The 0 returned here looks like a true direction 0; only error tells them apart.
    if (dx == 0 && dy == 0) {
        error.Raise();
        return 0;
    }
    return AngleOfVector(dx, dy);
}

float VectorAngle(float x1, float y1, float x2, float y2) {
    return AngleOfVector(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

LineCoefficients LineThrough(float x1, float y1, float x2, float y2) {
    const float slope =
        static_cast<float>((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    // Computed from the rounded slope that is stored with it, not from the exact quotient, so that
    // the pair stays close to (x1, y1).
    return {slope, static_cast<float>(y1 - static_cast<double>(slope) * x1)};
}

LineCoefficients LineAt(float x, float y, float angle) {
    const float slope = static_cast<float>(DirectionMemo::OfThisThread().Tan(angle));
    return {slope, static_cast<float>(y - static_cast<double>(slope) * x)};
}

LineDirection DirectionOfLine(float angle) {
    return DirectionOfLine(angle, math::Sin(static_cast<double>(angle)));
}

// At most one half turn is taken off, so angle must already lie in [0, 2pi): pi/2 and 3pi/2 both
// give pi/2.
LineDirection DirectionOfLine(float angle, double sine) {
    // Directions taken modulo a half turn: lines of equal direction never cross.
    return {angle >= kPi ? angle - kPi : angle, IsSteepSine(sine)};
}

// Slope and intercept are copied as they stand, so they must already belong to b.angle. The probe
// is a snapshot: after a change to b, build a new one.
BeamProbe ProbeOf(const Beam& b, int scale) {
    const math::SinAndCos sc = DirectionMemo::OfThisThread().SinCos(b.angle);
    return {b, DirectionOfLine(b.angle, sc.sin), sc.cos, sc.sin, 0.001 * scale};
}

int IntersectLines(const Boundary& s, const Beam& b, PointF& hit) {
    return CrossLines(s, DirectionOfLine(s.angle), b, DirectionOfLine(b.angle), hit);
}

int IntersectSegment(const Boundary& s, const LineDirection& sd, const BeamProbe& probe,
                     PointF& hit) {
    const Beam& b = probe.b;
    PointF p;
    if (CrossLines(s, sd, b, probe.direction, p) == kMissed) return kMissed;
    if (!Between(p.x, s.x1, s.x2) || !Between(p.y, s.y1, s.y2)) return kMissed;
    // The start projects to 0 and would fail IsAhead for a positive scale, so it is recognised
    // first. Coming after the range test, kAtStart means the start lies on the segment itself.
    if (p.x == b.x && p.y == b.y) return kAtStart;
    if (!IsAhead(probe, p)) return kMissed;
    hit = p;
    return kMet;
}

int IntersectSegment(const Boundary& s, const Beam& b, int scale, PointF& hit) {
    return IntersectSegment(s, DirectionOfLine(s.angle), ProbeOf(b, scale), hit);
}

int IntersectArc(const Arc& a, const BeamProbe& probe, PointF& hit, ArcPoints points,
                 float nearerThan) {
    const Beam& b = probe.b;
    const double r2 = static_cast<double>(a.radius) * a.radius;
    double x1, y1, x2, y2;
    if (probe.direction.steep) {
        // x = b.x: (y - cy)^2 = r^2 - (x - cx)^2
        x1 = x2 = b.x;
        const double cy = a.cy;
        // Discriminant of the quadratic in y. For x = 3 and radius 5 about the origin it is -4 *
        // (9 - 25) = 64, so the root is 8 and y is 4 or -4. A tangent has d = 0 and gives the same
        // point twice.
        const double d = 4 * cy * cy - 4 * ((x1 - a.cx) * (x1 - a.cx) + cy * cy - r2);
        if (d < 0) return kMissed;
        const double root = std::sqrt(d);
        y1 = (root + 2 * cy) * 0.5;
        y2 = (2 * cy - root) * 0.5;
    } else {
        // y = kx + c into (x - cx)^2 + (y - cy)^2 = r^2:
        // (k^2 + 1) x^2 + 2u x + (c - cy)^2 + cx^2 - r^2 = 0, u = kc - k cy - cx
        const double k = b.slope, c = b.intercept;
        const double u = k * c - k * a.cy - a.cx;
        const double d =
            4 * u * u - 4 * (k * k + 1) * ((c - a.cy) * (c - a.cy) + double(a.cx) * a.cx - r2);
        if (d < 0) return kMissed;
        const double root = std::sqrt(d);
        const double twiceLead = 2 * (k * k + 1);
        x1 = (root - 2 * u) / twiceLead;
        y1 = k * x1 + c;
        x2 = (-2 * u - root) / twiceLead;
        y2 = k * x2 + c;
    }
    const PointF p1{static_cast<float>(x1), static_cast<float>(y1)};
    const PointF p2{static_cast<float>(x2), static_cast<float>(y2)};
    const PointF start{b.x, b.y};

    // Ahead and near enough first: they are cheap, and a point that fails them
    // needs no angle.
    const auto wanted = [&](PointF p) {
        return IsAhead(probe, p) &&
               (nearerThan == 0 || Distance(b.x, b.y, p.x, p.y) < nearerThan) && OnArc(a, p);
    };
    // The start lies on this circle, but rounding may keep it from equalling p1 or p2 exactly, so
    // distance picks the other point. If that one is not wanted, the nearer is not tried instead,
    // and kAtStart is not returned in this mode.
    if (points == ArcPoints::kFartherOnly) {
        const PointF far =
            Distance(b.x, b.y, p2.x, p2.y) > Distance(b.x, b.y, p1.x, p1.y) ? p2 : p1;
        if (!wanted(far)) return kMissed;
        hit = far;
        return kMet;
    }

    // An exact match ends the search before the other point is tried, even if that one lies ahead
    // on the arc.
    if (p1 == start || p2 == start) return kAtStart;
    const bool ok1 = wanted(p1);
    const bool ok2 = wanted(p2);
    if (!ok1 && !ok2) return kMissed;
    if (ok1 && ok2) {
        // With both points on the arc ahead the nearer wins; otherwise the single wanted one is
        // taken, even if it is the farther circle point.
        hit = Distance(b.x, b.y, p2.x, p2.y) < Distance(b.x, b.y, p1.x, p1.y) ? p2 : p1;
    } else {
        hit = ok1 ? p1 : p2;
    }
    return kMet;
}

int IntersectArc(const Arc& a, const Beam& b, int scale, PointF& hit, ArcPoints points) {
    return IntersectArc(a, ProbeOf(b, scale), hit, points);
}

std::optional<PointF> WorkAreaExit(PointF from, float direction, const UserFrame& frame) {
    const double angle = direction;
    return ExitAlong(from, math::Cos(angle), math::Sin(angle), frame);
}

std::optional<PointF> WorkAreaExit(const BeamProbe& probe, const UserFrame& frame) {
    return ExitAlong({probe.b.x, probe.b.y}, probe.cos, probe.sin, frame);
}

TriangleEdges EdgesOfTriangle(int x1, int y1, int x2, int y2, int x3, int y3,
                              const UserFrame& frame, LineAngleError& error) {
    const int xs[3] = {x1, x2, x3};
    const int ys[3] = {y1, y2, y3};
    TriangleEdges edges;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const PointF from = frame.ToUserWhole(xs[i], ys[i]);
        const PointF to = frame.ToUserWhole(xs[j], ys[j]);
        Boundary& edge = edges.edge[i];
        edge.x1 = from.x, edge.y1 = from.y, edge.x2 = to.x, edge.y2 = to.y;
        // The angle comes from the pixel vertices, because LineAngle expects y down; the endpoints
        // above are in the user frame.
        edge.angle = LineAngle(static_cast<float>(xs[i]), static_cast<float>(ys[i]),
                               static_cast<float>(xs[j]), static_cast<float>(ys[j]), error);
        // A vertical edge has no width to divide by, so it keeps the default zeros.
        if (!IsVerticalAngle(edge.angle)) {
            const LineCoefficients coefficients = LineThrough(from.x, from.y, to.x, to.y);
            edge.slope = coefficients.slope, edge.intercept = coefficients.intercept;
        }
        edges.direction[i] = DirectionOfLine(edge.angle);
    }
    return edges;
}

bool PointInTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int px, int py,
                     const UserFrame& frame, LineAngleError& error) {
    return PointInTriangle(EdgesOfTriangle(x1, y1, x2, y2, x3, y3, frame, error), px, py, frame);
}

bool PointInTriangle(const TriangleEdges& edges, int px, int py, const UserFrame& frame) {
    const PointF p = frame.ToUserWhole(px, py);
    BeamProbe rightward;
    rightward.b.x = p.x;
    rightward.b.y = p.y;
    rightward.b.angle = 0;
    rightward.b.slope = 0;
    rightward.b.intercept = p.y;
    // ProbeOf for the direction 0, without its sine and cosine: exactly 0 and 1.
    rightward.direction = {0, false};
    rightward.cos = 1;
    rightward.sin = 0;
    rightward.ahead = 0.001 * frame.scale;

    int crossings = 0;
    for (int i = 0; i < 3; ++i) {
        PointF ignored;
        // For user-frame vertices (0, 0), (4, 0), (0, 4), the beam from (1, 1) meets only the
        // slanted edge, at x = 3: the left edge is behind and the bottom one parallel, so the
        // count is 1, inside. From (-1, 1) it meets the left and the slanted edge: 2, outside. An
        // edge holding the start gives kAtStart and is not counted.
        if (IntersectSegment(edges.edge[i], edges.direction[i], rightward, ignored) == kMet) {
            ++crossings;
        }
    }
    return crossings == 1;
}

}  // namespace quarnex
