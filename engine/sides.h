// SPDX-License-Identifier: GPL-3.0-or-later
// The sides of each element kind that meet light, from its record, in work-area
// pixels: each kind's are in engine/kinds/, named after it. A run's set-up takes
// them in the kind table's boundary orders (BuildSegments).
#pragma once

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
// A spherical mirror's chord, along which the search looks for its arc; none with
// radius 0 in the user frame.
void AppendSides(SideSink& sink, const SphericalMirror& m, int kind, int index);

}  // namespace quarnex
