#include "engine/setup.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/user_frame.h"

namespace quarnex {
namespace {

static_assert(kSegCapacity == kTableCapacity * (1 + 4 + 3 + 1 + 1 + 1 + 1));

// Appends the boundary (x1, y1) -> (x2, y2), given in work-area pixels, unless its
// ends fall together in the user frame.
void Append(SegTable& allseg, const UserFrame& frame, float x1, float y1, float x2, float y2,
            int kind, int index) {
    seg s;
    s.angle = LineAngle(x1, y1, x2, y2);
    const PointF from = frame.ToUser(x1, y1);
    const PointF to = frame.ToUser(x2, y2);
    if (from == to) return;
    s.x1 = from.x, s.y1 = from.y, s.x2 = to.x, s.y2 = to.y;
    if (!IsVerticalAngle(s.angle)) {
        const LineCoefficients line = LineThrough(from.x, from.y, to.x, to.y);
        s.slope = line.slope, s.intercept = line.intercept;
    }
    s.kind = kind;
    s.index = index;
    allseg.direction[allseg.count] = DirectionOfLine(s.angle);
    allseg.item[allseg.count++] = s;
}

void AppendLenses(SegTable& allseg, const UserFrame& frame, const Table<lxt>& lenses, int kind) {
    for (int i = 0; i < lenses.count; ++i) {
        const lxt& l = lenses.item[i];
        if (l.f == 0) continue;
        Append(allseg, frame, l.x1, l.y1, l.x2, l.y2, kind, i);
    }
}

void AppendMirrorChords(SegTable& allseg, const UserFrame& frame, const Table<tmj>& mirrors,
                        int kind) {
    for (int i = 0; i < mirrors.count; ++i) {
        const tmj& m = mirrors.item[i];
        if (static_cast<double>(m.r) * frame.scale == 0) continue;
        Append(allseg, frame, m.xs, m.ys, m.xe, m.ye, kind, i);
    }
}

// Strictly inside a rectangle, tested a hundredth of a pixel past the head so that
// a head on an edge pointing into the block starts inside it.
bool StartsInRectangle(const fxbl& block, const gx& ray) {
    const double dx = static_cast<double>(ray.x2) - ray.x1;
    const double dy = static_cast<double>(ray.y2) - ray.y1;
    const double length = std::hypot(dx, dy);
    const double hx = ray.x2 + 0.01 * dx / length;
    const double hy = ray.y2 + 0.01 * dy / length;
    return block.x1 < hx && hx < block.x2 && block.y1 < hy && hy < block.y2;
}

// -1 outside glass; 2 in a rectangular block, 3 in a triangular one (a triangle
// overrides a rectangle). Only "-1 or not" matters to the tracer.
int StartMedium(const TForm1State& state, const gx& ray) {
    int medium = -1;
    for (int i = 0; i < state.allfxbl.count; ++i) {
        if (StartsInRectangle(state.allfxbl.item[i], ray)) {
            medium = kRectGlass;
            break;
        }
    }
    const UserFrame frame = FrameOf(state);
    const int hx = TruncToPixel(ray.x2), hy = TruncToPixel(ray.y2);
    for (int i = 0; i < state.allsjbl.count; ++i) {
        const sjbl& t = state.allsjbl.item[i];
        if (PointInTriangle(TruncToPixel(t.x1), TruncToPixel(t.y1), TruncToPixel(t.x2),
                            TruncToPixel(t.y2), TruncToPixel(t.x3), TruncToPixel(t.y3), hx, hy,
                            frame)) {
            medium = kTriGlass;
            break;
        }
    }
    return medium;
}

}  // namespace

void BuildSegments(const TForm1State& state, SegTable& allseg) {
    const UserFrame frame = FrameOf(state);
    allseg.count = 0;
    for (int i = 0; i < state.alljz.count; ++i) {
        const jz& m = state.alljz.item[i];
        Append(allseg, frame, m.x1, m.y1, m.x2, m.y2, kPlaneMirror, i);
    }
    for (int i = 0; i < state.allfxbl.count; ++i) {
        const fxbl& g = state.allfxbl.item[i];
        Append(allseg, frame, g.x1, g.y1, g.x2, g.y1, kRectGlass, i);
        Append(allseg, frame, g.x2, g.y2, g.x2, g.y1, kRectGlass, i);
        Append(allseg, frame, g.x1, g.y2, g.x2, g.y2, kRectGlass, i);
        Append(allseg, frame, g.x1, g.y2, g.x1, g.y1, kRectGlass, i);
    }
    for (int i = 0; i < state.allsjbl.count; ++i) {
        const sjbl& g = state.allsjbl.item[i];
        Append(allseg, frame, g.x1, g.y1, g.x2, g.y2, kTriGlass, i);
        Append(allseg, frame, g.x1, g.y1, g.x3, g.y3, kTriGlass, i);
        Append(allseg, frame, g.x3, g.y3, g.x2, g.y2, kTriGlass, i);
    }
    AppendLenses(allseg, frame, state.alllxt, kConvexLens);
    AppendLenses(allseg, frame, state.alllxa, kConcaveLens);
    AppendMirrorChords(allseg, frame, state.alltmj, kConvexMirror);
    AppendMirrorChords(allseg, frame, state.allamj, kConcaveMirror);
}

void BuildRays(const TForm1State& state, BeamTable& allbeam) {
    const UserFrame frame = FrameOf(state);
    allbeam.count = state.allgx.count;
    for (int i = 0; i < state.allgx.count; ++i) {
        const gx& ray = state.allgx.item[i];
        beam b;
        const PointF head = frame.ToUser(ray.x2, ray.y2);
        b.x = head.x, b.y = head.y;
        b.angle = LineAngle(ray.x1, ray.y1, ray.x2, ray.y2);
        if (!IsVerticalAngle(b.angle)) {
            const LineCoefficients line = LineAt(b.x, b.y, b.angle);
            b.slope = line.slope, b.intercept = line.intercept;
        }
        b.nFactor = ray.nFactor;
        b.red = ray.red, b.green = ray.green, b.blue = ray.blue;
        const bool hasDirection = ray.x1 != ray.x2 || ray.y1 != ray.y2;
        b.medium = hasDirection ? StartMedium(state, ray) : -1;
        allbeam.item[i] = b;
        allbeam.hasDirection[i] = hasDirection;
    }
}

}  // namespace quarnex
