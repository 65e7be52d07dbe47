#include "engine/trace_step.h"

#include "engine/angles.h"
#include "engine/geometry.h"
#include "engine/glass.h"
#include "engine/lens.h"
#include "engine/mirrors.h"
#include "engine/path_painter.h"

namespace quarnex {
namespace {

// Of a final piece that does not start in the work area.
constexpr double kFinalPieceLength = 500;
constexpr double kNormalHalfLength = 100;

bool IsSphericalMirror(int kind) {
    return kind == kConvexMirror || kind == kConcaveMirror;
}

// The traced arc of the spherical mirror that owns chord s.
arcrec MirrorArc(const TForm1State& state, const seg& s, const UserFrame& frame) {
    const tmj& m =
        s.kind == kConvexMirror ? state.alltmj.item[s.index] : state.allamj.item[s.index];
    const PointF centre = frame.ToUser(m.cx, m.cy);
    arcrec a;
    a.cx = centre.x;
    a.cy = centre.y;
    a.fromAngle = m.fromAngle;
    a.toAngle = m.toAngle;
    a.radius = static_cast<float>(frame.Length(m.r));
    return a;
}

struct Hit {
    int seg = -1;
    float distance = 0;  // 0: nothing met
    PointF point;
};

Hit NearestBoundary(const RunContext& run, const beam& b, int previousSeg, const UserFrame& frame) {
    Hit best;
    const BeamProbe probe = ProbeOf(b, frame.scale);
    const SegTable& allseg = run.tables.allseg;
    for (int k = 0; k < allseg.count; ++k) {
        const seg& s = allseg.item[k];
        PointF q;
        int met;
        if (IsSphericalMirror(s.kind)) {
            const arcrec arc = MirrorArc(run.state, s, frame);
            const ArcPoints points =
                k == previousSeg ? ArcPoints::kFartherOnly : ArcPoints::kNearer;
            met = IntersectArc(arc, probe, q, points);
        } else {
            // A straight path cannot meet the line it has just left again.
            if (k == previousSeg) continue;
            met = IntersectSegment(s, allseg.direction[k], probe, q);
        }
        if (met != kMet) continue;
        const float d = Distance(q.x, q.y, b.x, b.y);
        // Strict: of boundaries at the same distance the earlier one wins.
        if (d < best.distance || best.distance == 0) best = {k, d, q};
    }
    return best;
}

// Applies the rule of the element that owns boundary s, met at p with normal psi.
StepEvent ApplyRule(const TForm1State& state, PathPainter& painter, beam& b, int bestSeg,
                    const seg& s, PointF p, float psi) {
    switch (s.kind) {
        case kPlaneMirror:
            return ReflectAtPlaneMirror(painter, b, p, s.angle);
        case kConvexMirror:
        case kConcaveMirror:
            return ReflectAtSphericalMirror(painter, b, p, psi, s.kind);
        case kRectGlass:
            return RefractAtGlass(painter, b, bestSeg, p, s.angle, psi,
                                  state.allfxbl.item[s.index].n);
        case kTriGlass:
            return RefractAtGlass(painter, b, bestSeg, p, s.angle, psi,
                                  state.allsjbl.item[s.index].n);
        default: {
            const Table<lxt>& lenses = s.kind == kConvexLens ? state.alllxt : state.alllxa;
            LensDeflect(painter, b, s, p, psi, s.kind, lenses.item[s.index].f);
            return StepEvent::kLens;
        }
    }
}

}  // namespace

int TraceStep(RunContext& run, int i, int previousSeg) {
    TForm1State& state = run.state;
    const UserFrame frame = FrameOf(state);
    PathPainter painter(run.canvas, frame);
    // The step works on its own copies and writes beam i back only after the
    // slow-run wait, in which another run may rebuild the tables.
    beam b = run.tables.allbeam.item[i];
    const PointF start{b.x, b.y};
    const float theta = b.angle;

    const Hit hit = NearestBoundary(run, b, previousSeg, frame);
    painter.SetColor(BeamColor(b));
    if (hit.distance == 0) {
        // The light goes on to the edge of the work area.
        const std::optional<PointF> exit = WorkAreaExit(start, theta, frame);
        const PointF end = exit ? *exit : painter.Along(start, theta, kFinalPieceLength);
        painter.Line(start, end);
        if (!state.firstSegment) painter.ArrowHead(start, end, theta);
        if (run.listener)
            run.listener->PieceTraced({i, start, end, -1, 0, 0, StepEvent::kNone, theta, {}});
        return kBeamEnded;
    }

    const seg s = run.tables.allseg.item[hit.seg];
    const PointF p = hit.point;
    painter.Line(start, p);
    if (!state.firstSegment) painter.ArrowHead(start, p, theta);
    state.firstSegment = false;

    // The surface normal; on a spherical mirror the radius, on a lens its axis.
    float psi = static_cast<float>(s.angle + kHalfPi);
    if (IsSphericalMirror(s.kind)) {
        const arcrec arc = MirrorArc(state, s, frame);
        psi = VectorAngle(arc.cx, arc.cy, p.x, p.y);
    }
    painter.SetColor(kNormalColor);
    painter.Line(painter.Along(p, psi, kNormalHalfLength),
                 painter.Along(p, psi, -kNormalHalfLength));

    if (run.pace.SlowRunOn() && Pace(state, run.pace) == PaceResult::kStop) return kRunStopped;

    const StepEvent event = ApplyRule(state, painter, b, hit.seg, s, p, psi);
    run.tables.allbeam.item[i] = b;
    const bool absorbed = event == StepEvent::kAbsorbed;
    if (run.listener) {
        TracedPiece piece{i, start, p, hit.seg, s.kind, s.index, event, theta, {}};
        if (!absorbed) piece.out = b.angle;
        run.listener->PieceTraced(piece);
    }
    return absorbed ? kBeamEnded : hit.seg;
}

}  // namespace quarnex
