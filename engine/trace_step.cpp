// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trace_step.h"

#include "engine/angle_labels.h"
#include "engine/angles.h"
#include "engine/boundary_search.h"
#include "engine/geometry.h"
#include "engine/glass.h"
#include "engine/lens.h"
#include "engine/mirrors.h"
#include "engine/path_painter.h"
#include "engine/setup.h"

namespace quarnex {
namespace {

// The length of the normal drawn at a hit, either side of it, in screen pixels.
constexpr double kNormalHalfLength = 100;

// Of a final piece that does not start in the work area.
constexpr double kFinalPieceLength = 500;

// Of a hit on a screen.
constexpr double kScreenMarkRadius = 2;

// Applies the rule of the element that owns boundary s, met at p with normal psi;
// onArc when s is the chord of a curved side, whose tangent at p is then the edge.
StepEvent ApplyRule(const Experiment& state, PathPainter& painter, Beam& b, int bestBoundary,
                    const Boundary& s, PointF p, float psi, bool onArc) {
    const float edge = onArc ? static_cast<float>(psi + kHalfPi) : s.angle;
    switch (s.kind) {
        case kPlaneMirror: return ReflectAtPlaneMirror(painter, b, p, s.angle);
        case kConvexMirror:
        case kConcaveMirror: return ReflectAtSphericalMirror(painter, b, p, psi, s.kind);
        case kRectangularGlass:
            return RefractAtGlass(painter, b, bestBoundary, p, s.angle, psi,
                                  state.rectangularGlasses.item[s.index].n);
        case kPrism:
            return RefractAtGlass(painter, b, bestBoundary, p, s.angle, psi,
                                  state.prisms.item[s.index].n);
        case kSemicircularGlass:
            return RefractAtGlass(painter, b, bestBoundary, p, edge, psi,
                                  state.semicircularGlasses.item[s.index].n);
        case kRoundGlass:
            return RefractAtGlass(painter, b, bestBoundary, p, edge, psi,
                                  state.roundGlasses.item[s.index].n);
        case kScreen: painter.Dot(p, kScreenMarkRadius, BeamColor(b)); return StepEvent::kScreen;
        default: {
            const Table<Lens>& lenses =
                s.kind == kConvexLens ? state.convexLenses : state.concaveLenses;
            LensDeflect(painter, b, s, p, psi, s.kind, lenses.item[s.index].f);
            return StepEvent::kLens;
        }
    }
}

}  // namespace

bool BeginStep(RunContext& run, int i, int previousBoundary, PendingStep& step) {
    const Experiment& state = run.state;
    step.frame = FrameOf(state);
    const UserFrame& frame = step.frame;
    PathPainter painter(run.canvas, frame, run.drawing);
    step.b = run.tables.beams.item[i];
    const Beam& b = step.b;
    const PointF start{b.x, b.y};
    const float theta = b.angle;

    const BeamProbe probe = ProbeOf(b, frame.scale);
    const Hit hit = NearestBoundary(run.tables.boundaries, probe, previousBoundary);
    painter.SetColor(BeamColor(b));
    if (hit.distance == 0) {
        // The light goes on to the edge of the work area.
        const std::optional<PointF> exit = WorkAreaExit(probe, frame);
        const PointF end = exit ? *exit : painter.Along(start, theta, kFinalPieceLength);
        painter.Line(start, end);
        if (!run.tables.firstSegment) painter.ArrowHead(start, end, theta);
        if (run.listener)
            run.listener->PieceTraced({i, start, end, -1, 0, 0, StepEvent::kNone, theta, {}});
        return false;
    }

    const BoundaryTable& boundaries = run.tables.boundaries;
    step.s = boundaries.item[hit.boundary];
    const Boundary& s = step.s;
    const PointF p = hit.point;
    painter.Line(start, p);
    if (!run.tables.firstSegment) painter.ArrowHead(start, p, theta);
    run.tables.firstSegment = false;

    // The surface normal; on a curved side the radius, on a lens its axis.
    float psi = static_cast<float>(s.angle + kHalfPi);
    step.onArc = hit.boundary >= boundaries.straightCount;
    if (step.onArc) {
        const Arc& arc = boundaries.arc[hit.boundary - boundaries.straightCount];
        psi = VectorAngle(arc.cx, arc.cy, p.x, p.y);
    }
    painter.CentredLine(p, psi, kNormalHalfLength, kNormalColor);
    // Before the wait, so that a slow run shows it with its piece.
    if (run.angleLabels)
        DrawAngleLabel(run.canvas, frame, p, static_cast<float>(theta + kPi), psi, BeamColor(b),
                       DegreesLabel(DegreesFromNormal(theta, psi)), run.labels,
                       {static_cast<float>(theta + kPi)});
    step.beam = i;
    step.start = start, step.p = p;
    step.theta = theta, step.psi = psi;
    step.boundary = hit.boundary;
    return true;
}

int FinishStep(RunContext& run, PendingStep& step) {
    const UserFrame& frame = step.frame;
    PathPainter painter(run.canvas, frame, run.drawing);
    Beam& b = step.b;
    const Boundary& s = step.s;
    const StepEvent event =
        ApplyRule(run.state, painter, b, step.boundary, s, step.p, step.psi, step.onArc);
    run.tables.beams.item[step.beam] = b;
    const bool absorbed = event == StepEvent::kAbsorbed || event == StepEvent::kScreen;
    if (run.angleLabels && !absorbed) {
        const std::string label = event == StepEvent::kTotalReflection
                                      ? TotalReflectionLabel()
                                      : DegreesLabel(DegreesFromNormal(b.angle, step.psi));
        DrawAngleLabel(run.canvas, frame, step.p, b.angle, step.psi, BeamColor(b), label,
                       run.labels, {static_cast<float>(step.theta + kPi), b.angle});
    }
    if (run.listener) {
        TracedPiece piece{step.beam, step.start, step.p, step.boundary, s.kind, s.index,
                          event,     step.theta, {}};
        if (!absorbed) piece.out = b.angle;
        run.listener->PieceTraced(piece);
    }
    return absorbed ? kBeamEnded : step.boundary;
}

}  // namespace quarnex
