// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/setup.h"

#include <array>

#include "engine/angles.h"
#include "engine/boundary_grid.h"
#include "engine/geometry.h"
#include "engine/sides.h"
#include "engine/user_frame.h"
#include "model/kind_table.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

static_assert(kBoundaryCapacity == kTableCapacity * (1 + 4 + 3 + 1 + 1 + 1 + 1 + 1 + 1 + 2));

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

// Appends each side a kind's record gives to the boundary table, as Append does:
// the straight sides, or with kArcs the chords of the curved ones.
template <bool kArcs>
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
        for (int i = 0; i < table.count; ++i) {
            if constexpr (kArcs)
                AppendArcSides(*this, table.item[i], kind, i);
            else
                AppendSides(*this, table.item[i], kind, i);
        }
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
        boundaries.columnPlace[k] = BoundaryTable::kNoPlace;
        if (boundaries.direction[k].steep) {
            if (!(xLow <= s.x1 && s.x1 <= xHigh)) continue;
            const int i = steep.count++;
            boundaries.columnPlace[k] = static_cast<std::int16_t>(BoundaryTable::kSteepPlace + i);
            steep.boundary[i] = k;
            steep.halfTurn[i] = boundaries.direction[k].halfTurn;
            steep.x1[i] = s.x1;
            steep.yLow[i] = yLow, steep.yHigh[i] = yHigh;
        } else {
            const int i = sloped.count++;
            boundaries.columnPlace[k] = static_cast<std::int16_t>(i);
            sloped.boundary[i] = k;
            sloped.halfTurn[i] = boundaries.direction[k].halfTurn;
            sloped.slope[i] = s.slope, sloped.intercept[i] = s.intercept;
            sloped.xLow[i] = xLow, sloped.xHigh[i] = xHigh;
            sloped.yLow[i] = yLow, sloped.yHigh[i] = yHigh;
        }
    }
}

// Where a ray's start is tested against the rectangles and circles: a hundredth of
// a pixel past its head, so that a head on an edge pointing into a block starts
// inside it.
struct PastHead {
    double x, y;
};

PastHead JustPastHead(const LightRay& ray) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double length = math::Hypot(dx, dy);
    return {ray.x2 + 0.01 * dx / length, ray.y2 + 0.01 * dy / length};
}

PastHead JustPast(const EmittedRay& ray) {
    const double a = ray.angle;
    return {ray.x + 0.01 * math::Cos(a), ray.y - 0.01 * math::Sin(a)};  // screen y down
}

// Strictly inside.
bool InRectangle(const RectangularGlass& block, PastHead h) {
    return block.x1 < h.x && h.x < block.x2 && block.y1 < h.y && h.y < block.y2;
}

// Strictly inside the circle of centre (cx, cy) and radius r.
bool InCircle(double cx, double cy, double r, PastHead h) {
    return math::Hypot(h.x - cx, h.y - cy) < r;
}

bool InRoundGlass(const RoundGlass& g, PastHead h) {
    return InCircle(g.cx, g.cy, g.r, h);
}

// Inside the circle and strictly behind the flat side, away from where it faces.
bool InSemicircularGlass(const SemicircularGlass& g, PastHead h) {
    const double facing = g.facing * (kPi / 180);
    const double along = (h.x - g.cx) * math::Cos(facing) - (h.y - g.cy) * math::Sin(facing);
    return along < 0 && InCircle(g.cx, g.cy, g.r, h);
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

// -1 outside glass; else the kind of the glass the ray starts in (a triangle
// overrides a rectangle, a circle both). Only "-1 or not" matters to the tracer.
// The rectangles and circles are tested at `past`, the triangles at the head
// (hx, hy) truncated to pixels.
int StartMedium(const Experiment& state, TriangleEdgeCache& triangles, float hx, float hy,
                PastHead past) {
    int medium = -1;
    for (int i = 0; i < state.rectangularGlasses.count; ++i) {
        if (InRectangle(state.rectangularGlasses.item[i], past)) {
            medium = kRectangularGlass;
            break;
        }
    }
    const UserFrame frame = FrameOf(state);
    const int px = TruncToPixel(hx), py = TruncToPixel(hy);
    for (int i = 0; i < state.prisms.count; ++i) {
        if (PointInTriangle(triangles.Of(i), px, py, frame)) {
            medium = kPrism;
            break;
        }
    }
    for (int i = 0; i < state.semicircularGlasses.count; ++i) {
        if (InSemicircularGlass(state.semicircularGlasses.item[i], past)) {
            medium = kSemicircularGlass;
            break;
        }
    }
    for (int i = 0; i < state.roundGlasses.count; ++i) {
        if (InRoundGlass(state.roundGlasses.item[i], past)) {
            medium = kRoundGlass;
            break;
        }
    }
    return medium;
}

// The beam leaving (x, y) in work-area pixels in direction `angle`.
Beam BeamFrom(const UserFrame& frame, float x, float y, float angle) {
    Beam b;
    const PointF head = frame.ToUser(x, y);
    b.x = head.x, b.y = head.y;
    b.angle = angle;
    if (!IsVerticalAngle(b.angle)) {
        const LineCoefficients coefficients = LineAt(b.x, b.y, b.angle);
        b.slope = coefficients.slope, b.intercept = coefficients.intercept;
    }
    return b;
}

// Appends the rays of the point sources and the parallel beams to the beam table.
class TableRays final : public RaySink {
  public:
    TableRays(const Experiment& state, BeamTable& beams, TriangleEdgeCache& triangles)
        : state_(state), frame_(FrameOf(state)), beams_(beams), triangles_(triangles) {}

    void Emit(const EmittedRay& r, int kind, int index, int ray, float nFactor, int red, int green,
              int blue) override {
        Beam b = BeamFrom(frame_, r.x, r.y, r.angle);
        b.nFactor = nFactor;
        b.red = red, b.green = green, b.blue = blue;
        b.medium = r.hasDirection ? StartMedium(state_, triangles_, r.x, r.y, JustPast(r)) : -1;
        const int i = beams_.count++;
        beams_.item[i] = b;
        beams_.hasDirection[i] = r.hasDirection;
        beams_.source[i] = {kind, index, ray};
    }

    template <class Table>
    void operator()(const Table& table, int kind) {
        if constexpr (requires(RaySink & sink) { AppendRays(sink, table.item[0], kind, 0); }) {
            for (int i = 0; i < table.count; ++i) AppendRays(*this, table.item[i], kind, i);
        }
    }

  private:
    const Experiment& state_;
    UserFrame frame_;
    BeamTable& beams_;
    TriangleEdgeCache& triangles_;
};

}  // namespace

void BuildSegments(const Experiment& state, BoundaryTable& boundaries, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    boundaries.count = 0;
    TableSides<false> sides(boundaries, frame, error);
    ForEachTableIn<StraightBoundaryOrder>(state, sides);
    boundaries.straightCount = boundaries.count;
    LayOutForSearch(boundaries);
    TableSides<true> arcSides(boundaries, frame, error);
    ForEachTableIn<ArcBoundaryOrder>(state, arcSides);
    RefreshArcs(state, boundaries);
}

void RefreshArcs(const Experiment& state, BoundaryTable& boundaries) {
    const UserFrame frame = FrameOf(state);
    for (int k = boundaries.straightCount; k < boundaries.count; ++k) {
        const Boundary& s = boundaries.item[k];
        Arc a;
        VisitTable(state, s.kind, [&](const auto& table) {
            if constexpr (requires { ArcOf(table.item[0], frame); })
                a = ArcOf(table.item[s.index], frame);
        });
        const int i = k - boundaries.straightCount;
        boundaries.arc[i] = a;
        boundaries.arcCx[i] = a.cx;
        boundaries.arcCy[i] = a.cy;
        boundaries.arcR2[i] = static_cast<double>(a.radius) * a.radius;
    }
    LayOutGrid(boundaries);
}

void BuildRays(const Experiment& state, BeamTable& beams, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    TriangleEdgeCache triangles(state, error);
    beams.count = state.lightRays.count;
    for (int i = 0; i < state.lightRays.count; ++i) {
        const LightRay& ray = state.lightRays.item[i];
        Beam b = BeamFrom(frame, ray.x2, ray.y2, LineAngle(ray.x1, ray.y1, ray.x2, ray.y2, error));
        b.nFactor = ray.nFactor;
        b.red = ray.red, b.green = ray.green, b.blue = ray.blue;
        const bool hasDirection = ray.x1 != ray.x2 || ray.y1 != ray.y2;
        b.medium =
            hasDirection ? StartMedium(state, triangles, ray.x2, ray.y2, JustPastHead(ray)) : -1;
        beams.item[i] = b;
        beams.hasDirection[i] = hasDirection;
        beams.source[i] = {kLightRay, i, 0};
    }
    TableRays sources(state, beams, triangles);
    ForEachTableIn<LightSourceOrder>(state, sources);
}

}  // namespace quarnex
