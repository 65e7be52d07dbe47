// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of each element kind that meet light, from its record, in work-area
// pixels, and the rays of each light source: each kind's are in engine/kinds/, named
// after it. A run's set-up takes them in the kind table's boundary and source orders
// (BuildSegments, BuildRays).
#pragma once

#include <optional>

#include "engine/user_frame.h"
#include "model/records.h"

namespace quarnex {

// Where the sides go, with the user frame they will be traced in.
class SideSink {
  public:
    virtual ~SideSink() = default;
    virtual const UserFrame& Frame() const = 0;
    // The side (x1, y1) -> (x2, y2) of element `index` of `kind`.
    virtual void Side(float x1, float y1, float x2, float y2, int kind, int index) = 0;
};

// A plane mirror's line.
void AppendSides(SideSink& sink, const PlaneMirror& m, int kind, int index);
// A rectangle's top, right, bottom and left edges.
void AppendSides(SideSink& sink, const RectangularGlass& g, int kind, int index);
// A triangle's edges 1-2, 1-3 and 3-2.
void AppendSides(SideSink& sink, const Prism& g, int kind, int index);
// A lens's line; none with focal length 0.
void AppendSides(SideSink& sink, const Lens& l, int kind, int index);
// Semicircular glass's flat side, the diameter.
void AppendSides(SideSink& sink, const SemicircularGlass& g, int kind, int index);
// A screen's line.
void AppendSides(SideSink& sink, const Screen& s, int kind, int index);

// The curved sides: each kind's chord, the boundary that names its arc in the table,
// and the arc itself in the user frame. None with radius 0 in the user frame.
// A spherical mirror's arc between its end points.
void AppendArcSides(SideSink& sink, const SphericalMirror& m, int kind, int index);
Arc ArcOf(const SphericalMirror& m, const UserFrame& frame);
// Semicircular glass's half circle, opposite the side its flat side faces.
void AppendArcSides(SideSink& sink, const SemicircularGlass& g, int kind, int index);
Arc ArcOf(const SemicircularGlass& g, const UserFrame& frame);
// Round glass's whole circle.
void AppendArcSides(SideSink& sink, const RoundGlass& g, int kind, int index);
Arc ArcOf(const RoundGlass& g, const UserFrame& frame);

// A ray a light source emits: it leaves (x, y), in work-area pixels, in direction
// `angle` (radians in [0, 2pi), y up); one without a direction is not traced.
struct EmittedRay {
    float x = 0, y = 0;
    float angle = 0;
    bool hasDirection = true;
};

// Where the rays go.
class RaySink {
  public:
    virtual ~RaySink() = default;
    // Ray `ray` (from 0) of element `index` of `kind`, with the source's colour and
    // index factor.
    virtual void Emit(const EmittedRay& r, int kind, int index, int ray, float nFactor, int red,
                      int green, int blue) = 0;
};

// The axis of a point source's fan, towards its aim point (radians, y up); 0 when
// the aim point lies on the source.
float AimOf(const PointSource& s);
// The direction of a parallel beam's rays; none when its ends coincide.
std::optional<float> HeadingOf(const ParallelBeam& b);

// A point source's rays, its count taken into kMinSourceRays..kMaxSourceRays.
void AppendRays(RaySink& sink, const PointSource& s, int kind, int index);
// A parallel beam's rays, its count taken into kMinBeamRays..kMaxBeamRays.
void AppendRays(RaySink& sink, const ParallelBeam& b, int kind, int index);

}  // namespace quarnex
