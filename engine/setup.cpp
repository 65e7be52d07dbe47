// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/setup.h"

#include <array>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/user_frame.h"
#include "numeric/portable_math.h"

namespace quarnex {
namespace {

// Turns the element tables into the tables a run traces: boundaries and light rays given in
// work-area pixels become segments, arcs and starting beams in the user frame. BuildSegments
// appends the straight boundaries first, lays them out in columns, then adds the mirror chords and
// their arcs; straightCount marks the split, so this order must hold. BuildRays works from the
// element tables alone and uses the glass blocks to find the medium each ray starts in. Both
// report coincident points through the caller's LineAngleError.
static_assert(kSegCapacity == kTableCapacity * (1 + 4 + 3 + 1 + 1 + 1 + 1));

// Appends the boundary (x1, y1) -> (x2, y2), given in work-area pixels, unless its
// ends fall together in the user frame.
void Append(SegTable& allseg, const UserFrame& frame, LineAngleError& error, float x1, float y1,
            float x2, float y2, int kind, int index) {
    seg s;
    // Asked for before the coincidence test below, so that coincident ends raise the error even
    // though no boundary is added.
    s.angle = LineAngle(x1, y1, x2, y2, error);
    const PointF from = frame.ToUser(x1, y1);
    const PointF to = frame.ToUser(x2, y2);
    if (from == to) return;
    s.x1 = from.x, s.y1 = from.y, s.x2 = to.x, s.y2 = to.y;
    // A vertical boundary keeps slope and intercept at 0.
    if (!IsVerticalAngle(s.angle)) {
        const LineCoefficients coefficients = LineThrough(from.x, from.y, to.x, to.y);
        s.slope = coefficients.slope, s.intercept = coefficients.intercept;
    }
    s.kind = kind;
    s.index = index;
    // Both arrays are filled at the same index, so the count may move on only with the second
    // store.
    allseg.direction[allseg.count] = DirectionOfLine(s.angle);
    allseg.item[allseg.count++] = s;
}

void AppendLenses(SegTable& allseg, const UserFrame& frame, LineAngleError& error,
                  const Table<lxt>& lenses, int kind) {
    for (int i = 0; i < lenses.count; ++i) {
        const lxt& l = lenses.item[i];
        // LensDeflect divides by the focal length, so a lens with f = 0 gets no boundary. The
        // others keep their own table position i as index, even when an earlier lens was skipped.
        if (l.f == 0) continue;
        Append(allseg, frame, error, l.x1, l.y1, l.x2, l.y2, kind, i);
    }
}

void AppendMirrorChords(SegTable& allseg, const UserFrame& frame, LineAngleError& error,
                        const Table<tmj>& mirrors, int kind) {
    for (int i = 0; i < mirrors.count; ++i) {
        const tmj& m = mirrors.item[i];
        // A mirror whose scaled radius is 0 gets no chord and therefore no arc either.
        if (static_cast<double>(m.r) * frame.scale == 0) continue;
        Append(allseg, frame, error, m.xs, m.ys, m.xe, m.ye, kind, i);
    }
}

// Lays the straight boundaries item[0 .. straightCount - 1] out in columns.
void LayOutForSearch(SegTable& allseg) {
    SlopedColumns& sloped = allseg.sloped;
    SteepColumns& steep = allseg.steep;
    sloped.count = steep.count = 0;
    for (int k = 0; k < allseg.straightCount; ++k) {
        const seg& s = allseg.item[k];
        // As IntersectSegment bounds a point: between the ends, the larger one known
        // only when it is strictly larger.
        const float xLow = s.x2 > s.x1 ? s.x1 : s.x2, xHigh = s.x2 > s.x1 ? s.x2 : s.x1;
        const float yLow = s.y2 > s.y1 ? s.y1 : s.y2, yHigh = s.y2 > s.y1 ? s.y2 : s.y1;
        if (allseg.direction[k].steep) {
            if (!(xLow <= s.x1 && s.x1 <= xHigh)) continue;
            const int i = steep.count++;
            steep.seg[i] = k;
            steep.halfTurn[i] = allseg.direction[k].halfTurn;
            steep.x1[i] = s.x1;
            steep.yLow[i] = yLow, steep.yHigh[i] = yHigh;
        } else {
            const int i = sloped.count++;
            // Maps a column entry back to item. If items 0 and 2 are sloped and item 1 is steep,
            // sloped.seg starts 0, 2 and steep.seg starts 1.
            sloped.seg[i] = k;
            sloped.halfTurn[i] = allseg.direction[k].halfTurn;
            sloped.slope[i] = s.slope, sloped.intercept[i] = s.intercept;
            sloped.xLow[i] = xLow, sloped.xHigh[i] = xHigh;
            sloped.yLow[i] = yLow, sloped.yHigh[i] = yHigh;
        }
    }
}

// Centre and radius are converted to the user frame; the two angles are copied unchanged.
arcrec ArcOfMirror(const tmj& m, const UserFrame& frame) {
    const PointF centre = frame.ToUser(m.cx, m.cy);
    arcrec a;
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

// Needs distinct tail and head, since a zero length would make both coordinates NaN. A ray from
// (0, 0) to (30, 40) has length 50 and gives (30.006, 40.008).
PastHead JustPastHead(const gx& ray) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double length = math::Hypot(dx, dy);
    return {ray.x2 + 0.01 * dx / length, ray.y2 + 0.01 * dy / length};
}

// Strictly inside.
bool InRectangle(const fxbl& block, PastHead h) {
    // The comparison is in work-area pixels and relies on x1 < x2 and y1 < y2; with the corners in
    // another order no point is inside.
    return block.x1 < h.x && h.x < block.x2 && block.y1 < h.y && h.y < block.y2;
}

// The triangles' edges for the start-medium test, each built the first time a ray
// is tested against its triangle: the line-angle error of a triangle with
// coincident vertices is then raised just when a ray's test reaches it.
class TriangleEdgeCache {
  public:
    // Keeps references, so state and error must outlive the cache. Built edges are not refreshed,
    // so a cache serves only while the triangles and the frame stay unchanged; BuildRays makes a
    // new one per call.
    TriangleEdgeCache(const TForm1State& state, LineAngleError& error)
        : state_(state), error_(error) {}

    const TriangleEdges& Of(int i) {
        if (!built_[i]) {
            const sjbl& t = state_.allsjbl.item[i];
            // Vertices are cut to whole pixels first, so (10.2, 5) and (10.9, 5) both become (10,
            // 5) and coincide here.
            edges_[i] = EdgesOfTriangle(TruncToPixel(t.x1), TruncToPixel(t.y1), TruncToPixel(t.x2),
                                        TruncToPixel(t.y2), TruncToPixel(t.x3), TruncToPixel(t.y3),
                                        FrameOf(state_), error_);
            built_[i] = true;
        }
        return edges_[i];
    }

  private:
    const TForm1State& state_;
    LineAngleError& error_;
    std::array<bool, kTableCapacity> built_{};
    std::array<TriangleEdges, kTableCapacity> edges_;
};

// -1 outside glass; 2 in a rectangular block, 3 in a triangular one (a triangle
// overrides a rectangle). Only "-1 or not" matters to the tracer.
int StartMedium(const TForm1State& state, TriangleEdgeCache& triangles, const gx& ray) {
    int medium = -1;
    const PastHead past = JustPastHead(ray);
    for (int i = 0; i < state.allfxbl.count; ++i) {
        if (InRectangle(state.allfxbl.item[i], past)) {
            medium = kRectGlass;
            // The first block found is enough, since the result does not say which block it is.
            break;
        }
    }
    const UserFrame frame = FrameOf(state);
    // Triangles are tested with the head itself, truncated like their vertices in the cache, and
    // not with the point just past it.
    const int hx = TruncToPixel(ray.x2), hy = TruncToPixel(ray.y2);
    for (int i = 0; i < state.allsjbl.count; ++i) {
        if (PointInTriangle(triangles.Of(i), hx, hy, frame)) {
            medium = kTriGlass;
            // Later triangles are not looked at for this ray, so their edges are not built on its
            // account.
            break;
        }
    }
    return medium;
}

}  // namespace

void BuildSegments(const TForm1State& state, SegTable& allseg, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    allseg.count = 0;
    for (int i = 0; i < state.alljz.count; ++i) {
        const jz& m = state.alljz.item[i];
        // The ends must stay in this order: ReflectAtPlaneMirror tells the reflecting side from
        // the back by the direction from first to second end.
        Append(allseg, frame, error, m.x1, m.y1, m.x2, m.y2, kPlaneMirror, i);
    }
    for (int i = 0; i < state.allfxbl.count; ++i) {
        const fxbl& g = state.allfxbl.item[i];
        // Opposite edges run the same way. Corners (10, 20) and (40, 60) give (10, 20) to (40,
        // 20), (40, 60) to (40, 20), (10, 60) to (40, 60) and (10, 60) to (10, 20).
        Append(allseg, frame, error, g.x1, g.y1, g.x2, g.y1, kRectGlass, i);
        Append(allseg, frame, error, g.x2, g.y2, g.x2, g.y1, kRectGlass, i);
        Append(allseg, frame, error, g.x1, g.y2, g.x2, g.y2, kRectGlass, i);
        Append(allseg, frame, error, g.x1, g.y2, g.x1, g.y1, kRectGlass, i);
    }
    for (int i = 0; i < state.allsjbl.count; ++i) {
        const sjbl& g = state.allsjbl.item[i];
        Append(allseg, frame, error, g.x1, g.y1, g.x2, g.y2, kTriGlass, i);
        Append(allseg, frame, error, g.x1, g.y1, g.x3, g.y3, kTriGlass, i);
        Append(allseg, frame, error, g.x3, g.y3, g.x2, g.y2, kTriGlass, i);
    }
    AppendLenses(allseg, frame, error, state.alllxt, kConvexLens);
    AppendLenses(allseg, frame, error, state.alllxa, kConcaveLens);
    // With two plane mirrors and one rectangle this is 6, so the chord at item[7] owns arc[1].
    allseg.straightCount = allseg.count;
    LayOutForSearch(allseg);
    AppendMirrorChords(allseg, frame, error, state.alltmj, kConvexMirror);
    AppendMirrorChords(allseg, frame, error, state.allamj, kConcaveMirror);
    RefreshArcs(state, allseg);
}

// Recomputes the arcs of the chords already in the table; it neither adds nor drops any. The
// mirror tables must therefore still hold each chord's mirror at the index stored when the chord
// was appended.
void RefreshArcs(const TForm1State& state, SegTable& allseg) {
    const UserFrame frame = FrameOf(state);
    for (int k = allseg.straightCount; k < allseg.count; ++k) {
        const seg& s = allseg.item[k];
        const tmj& m =
            s.kind == kConvexMirror ? state.alltmj.item[s.index] : state.allamj.item[s.index];
        const int i = k - allseg.straightCount;
        const arcrec a = ArcOfMirror(m, frame);
        allseg.arc[i] = a;
        allseg.arcCx[i] = a.cx;
        allseg.arcCy[i] = a.cy;
        // Widening one factor first makes the product exact, as a double holds the full product of
        // two floats.
        allseg.arcR2[i] = static_cast<double>(a.radius) * a.radius;
    }
}

void BuildRays(const TForm1State& state, BeamTable& allbeam, LineAngleError& error) {
    const UserFrame frame = FrameOf(state);
    // Shared by all rays of this build, so a triangle's edges are computed at most once.
    TriangleEdgeCache triangles(state, error);
    allbeam.count = state.allgx.count;
    for (int i = 0; i < state.allgx.count; ++i) {
        const gx& ray = state.allgx.item[i];
        beam b;
        const PointF head = frame.ToUser(ray.x2, ray.y2);
        b.x = head.x, b.y = head.y;
        // A ray without direction raises the error here but still gets its entry, which keeps beam
        // and ray indices equal.
        b.angle = LineAngle(ray.x1, ray.y1, ray.x2, ray.y2, error);
        if (!IsVerticalAngle(b.angle)) {
            const LineCoefficients coefficients = LineAt(b.x, b.y, b.angle);
            b.slope = coefficients.slope, b.intercept = coefficients.intercept;
        }
        b.nFactor = ray.nFactor;
        b.red = ray.red, b.green = ray.green, b.blue = ray.blue;
        // Also guards StartMedium, whose JustPastHead divides by the ray's length.
        const bool hasDirection = ray.x1 != ray.x2 || ray.y1 != ray.y2;
        b.medium = hasDirection ? StartMedium(state, triangles, ray) : -1;
        allbeam.item[i] = b;
        allbeam.hasDirection[i] = hasDirection;
    }
}

}  // namespace quarnex
