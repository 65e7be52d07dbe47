// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/setup.h"

#include <array>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/sides.h"
#include "engine/user_frame.h"
#include "model/kind_table.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

static_assert(kBoundaryCapacity == kTableCapacity * (1 + 4 + 3 + 1 + 1 + 1 + 1));

// Appends the boundary (x1, y1) -> (x2, y2), given in work-area pixels, unless its
// ends fall together in the user frame.
void Append(BoundaryTable& boundaries, const UserFrame& frame, LineAngleError& error, float x1,
            float y1, float x2, float y2, int kind, int index) {
    Boundary s;
    s.angle = LineAngle(x1, y1, x2, y2, error);
    const PointF from = frame.ToUser(x1, y1);
    const PointF to = frame.ToUser(x2, y2);
    if (from == to) return;
    s.x1 = from.x, s.y1 = from.y, s.x2 = to.x, s.y2 = to.y;
    if (!IsVerticalAngle(s.angle)) {
        const LineCoefficients coefficients = LineThrough(from.x, from.y, to.x, to.y);
        s.slope = coefficients.slope, s.intercept = coefficients.intercept;
    }
    s.kind = kind;
    s.index = index;
    boundaries.direction[boundaries.count] = DirectionOfLine(s.angle);
    boundaries.item[boundaries.count++] = s;
}

// Appends each side a kind's record gives to the boundary table, as Append does.
class TableSides final : public SideSink {
  public:
    TableSides(BoundaryTable& boundaries, const UserFrame& frame, LineAngleError& error)
        : boundaries_(boundaries), frame_(frame), error_(error) {}

    const UserFrame& Frame() const override { return frame_; }
    void Side(float x1, float y1, float x2, float y2, int kind, int index) override {
        Append(boundaries_, frame_, error_, x1, y1, x2, y2, kind, index);
    }

    template <class Table>
    void operator()(const Table& table, int kind) {
        for (int i = 0; i < table.count; ++i) AppendSides(*this, table.item[i], kind, i);
    }

  private:
    BoundaryTable& boundaries_;
    const UserFrame& frame_;
    LineAngleError& error_;
};

// Lays the straight boundaries item[0 .. straightCount - 1] out in columns.
void LayOutForSearch(BoundaryTable& boundaries) {
    SlopedColumns& sloped = boundaries.sloped;
    SteepColumns& steep = boundaries.steep;
    sloped.count = steep.count = 0;
    for (int k = 0; k < boundaries.straightCount; ++k) {
        const Boundary& s = boundaries.item[k];
        // As IntersectSegment bounds a point: between the ends, the larger one known
        // only when it is strictly larger.
        const float xLow = s.x2 > s.x1 ? s.x1 : s.x2, xHigh = s.x2 > s.x1 ? s.x2 : s.x1;
        const float yLow = s.y2 > s.y1 ? s.y1 : s.y2, yHigh = s.y2 > s.y1 ? s.y2 : s.y1;
        if (boundaries.direction[k].steep) {
            if (!(xLow <= s.x1 && s.x1 <= xHigh)) continue;
            const int i = steep.count++;
            steep.boundary[i] = k;
            steep.halfTurn[i] = boundaries.direction[k].halfTurn;
            steep.x1[i] = s.x1;
            steep.yLow[i] = yLow, steep.yHigh[i] = yHigh;
        } else {
            const int i = sloped.count++;
            sloped.boundary[i] = k;
            sloped.halfTurn[i] = boundaries.direction[k].halfTurn;
            sloped.slope[i] = s.slope, sloped.intercept[i] = s.intercept;
            sloped.xLow[i] = xLow, sloped.xHigh[i] = xHigh;
            sloped.yLow[i] = yLow, sloped.yHigh[i] = yHigh;
        }
    }
}

Arc ArcOfMirror(const SphericalMirror& m, const UserFrame& frame) {
    const PointF centre = frame.ToUser(m.cx, m.cy);
    Arc a;
    a.cx = centre.x;
    a.cy = centre.y;
    a.fromAngle = m.fromAngle;
    a.toAngle = m.toAngle;
    a.radius = static_cast<float>(frame.Length(m.r));
    return a;
}

// Where a ray's start is tested against the rectangles: a hundredth of a pixel
// past its head, so that a head on an edge pointing into a block starts inside it.
struct PastHead {
    double x, y;
};

PastHead JustPastHead(const LightRay& ray) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double length = math::Hypot(dx, dy);
    return {ray.x2 + 0.01 * dx / length, ray.y2 + 0.01 * dy / length};
}

// Strictly inside.
bool InRectangle(const RectangularGlass& block, PastHead h) {
    return block.x1 < h.x && h.x < block.x2 && block.y1 < h.y && h.y < block.y2;
}

// The triangles' edges for the start-medium test, each built the first time a ray
// is tested against its triangle: the line-angle error of a triangle with
// coincident vertices is then raised just when a ray's test reaches it.
class TriangleEdgeCache {
  public:
    TriangleEdgeCache(const Experiment& state, LineAngleError& error)
        : state_(state), error_(error) {}

    const TriangleEdges& Of(int i) {
        if (!built_[i]) {
            const Prism& t = state_.prisms.item[i];
            edges_[i] = EdgesOfTriangle(TruncToPixel(t.x1), TruncToPixel(t.y1), TruncToPixel(t.x2),
                                        TruncToPixel(t.y2), TruncToPixel(t.x3), TruncToPixel(t.y3),
                                        FrameOf(state_), error_);
            built_[i] = true;
        }
        return edges_[i];
    }

  private:
    const Experiment& state_;
    LineAngleError& error_;
    std::array<bool, kTableCapacity> built_{};
    std::array<TriangleEdges, kTableCapacity> edges_;
};

// -1 outside glass; 2 in a rectangular block, 3 in a triangular one (a triangle
// overrides a rectangle). Only "-1 or not" matters to the tracer.
int StartMedium(const Experiment& state, TriangleEdgeCache& triangles, const LightRay& ray) {
    int medium = -1;
    const PastHead past = JustPastHead(ray);
    for (int i = 0; i < state.rectangularGlasses.count; ++i) {
        if (InRectangle(state.rectangularGlasses.item[i], past)) {
            medium = kRectangularGlass;
            break;
        }
    }
    const UserFrame frame = FrameOf(state);
    const int hx = TruncToPixel(ray.x2), hy = TruncToPixel(ray.y2);
    for (int i = 0; i < state.prisms.count; ++i) {
        if (PointInTriangle(triangles.Of(i), hx, hy, frame)) {
            medium = kPrism;
            break;
        }
    }
    return medium;
}

}  // namespace

void BuildSegments(const Experiment& state, BoundaryTable& boundaries, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    boundaries.count = 0;
    TableSides sides(boundaries, frame, error);
    ForEachTableIn<StraightBoundaryOrder>(state, sides);
    boundaries.straightCount = boundaries.count;
    LayOutForSearch(boundaries);
    ForEachTableIn<ArcBoundaryOrder>(state, sides);
    RefreshArcs(state, boundaries);
}

void RefreshArcs(const Experiment& state, BoundaryTable& boundaries) {
    const UserFrame frame = FrameOf(state);
    for (int k = boundaries.straightCount; k < boundaries.count; ++k) {
        const Boundary& s = boundaries.item[k];
        const SphericalMirror& m = s.kind == kConvexMirror ? state.convexMirrors.item[s.index]
                                                           : state.concaveMirrors.item[s.index];
        const int i = k - boundaries.straightCount;
        const Arc a = ArcOfMirror(m, frame);
        boundaries.arc[i] = a;
        boundaries.arcCx[i] = a.cx;
        boundaries.arcCy[i] = a.cy;
        boundaries.arcR2[i] = static_cast<double>(a.radius) * a.radius;
    }
}

void BuildRays(const Experiment& state, BeamTable& beams, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    TriangleEdgeCache triangles(state, error);
    beams.count = state.lightRays.count;
    for (int i = 0; i < state.lightRays.count; ++i) {
        const LightRay& ray = state.lightRays.item[i];
        Beam b;
        const PointF head = frame.ToUser(ray.x2, ray.y2);
        b.x = head.x, b.y = head.y;
        b.angle = LineAngle(ray.x1, ray.y1, ray.x2, ray.y2, error);
        if (!IsVerticalAngle(b.angle)) {
            const LineCoefficients coefficients = LineAt(b.x, b.y, b.angle);
            b.slope = coefficients.slope, b.intercept = coefficients.intercept;
        }
        b.nFactor = ray.nFactor;
        b.red = ray.red, b.green = ray.green, b.blue = ray.blue;
        const bool hasDirection = ray.x1 != ray.x2 || ray.y1 != ray.y2;
        b.medium = hasDirection ? StartMedium(state, triangles, ray) : -1;
        beams.item[i] = b;
        beams.hasDirection[i] = hasDirection;
    }
}

}  // namespace quarnex
