// SPDX-License-Identifier: GPL-3.0-or-later
// What each element kind looks like on the work area: its symbol, drawn in the
// record's colour, and the handles of a selected element. Each kind's are in
// render/kinds/, named after it; `kind` tells the two kinds of a shared record apart.
#pragma once

#include <array>

#include "engine/line_angle_error.h"
#include "model/records.h"
#include "platform/canvas.h"

namespace quarnex {

struct HandlePoint {
    float x = 0, y = 0;
};

// Handle points in their numbering order (handle 1 first). Mirrors show their arc
// start and end points; kinds without handles give none.
struct HandleList {
    int count = 0;
    std::array<HandlePoint, 4> points{};
};

// A ray's line with the barbs of its arrow at its head.
void DrawSymbol(Canvas& c, const LightRay& r, int kind, LineAngleError& error);
HandleList HandlesOf(const LightRay& r);
// A rectangle.
void DrawSymbol(Canvas& c, const RectangularGlass& r, int kind, LineAngleError& error);
HandleList HandlesOf(const RectangularGlass& r);
// A triangle.
void DrawSymbol(Canvas& c, const Prism& r, int kind, LineAngleError& error);
HandleList HandlesOf(const Prism& r);
// A lens's line with barbs at both ends (outwards convex, inwards concave), its foci
// and its axis.
void DrawSymbol(Canvas& c, const Lens& r, int kind, LineAngleError& error);
HandleList HandlesOf(const Lens& r);
// A spherical mirror's arc with its hatching (outside concave, inside convex), focus,
// centre and axis.
void DrawSymbol(Canvas& c, const SphericalMirror& r, int kind, LineAngleError& error);
HandleList HandlesOf(const SphericalMirror& r);
// A plane mirror's line with its hatching; a plain line's line.
void DrawSymbol(Canvas& c, const PlaneMirror& r, int kind, LineAngleError& error);
HandleList HandlesOf(const PlaneMirror& r);
// A point source's disc and the dotted axis of its fan to the aim point.
void DrawSymbol(Canvas& c, const PointSource& r, int kind, LineAngleError& error);
HandleList HandlesOf(const PointSource& r);
// A parallel beam's segment with arrows where its rays head.
void DrawSymbol(Canvas& c, const ParallelBeam& r, int kind, LineAngleError& error);
HandleList HandlesOf(const ParallelBeam& r);
// Semicircular glass's half circle and diameter; its handles are the centre and the
// middle of the curved side.
void DrawSymbol(Canvas& c, const SemicircularGlass& r, int kind, LineAngleError& error);
HandleList HandlesOf(const SemicircularGlass& r);
// Round glass's circle; its handles are the centre and the rim's rightmost point.
void DrawSymbol(Canvas& c, const RoundGlass& r, int kind, LineAngleError& error);
HandleList HandlesOf(const RoundGlass& r);
// A screen's bar, three pixels thick.
void DrawSymbol(Canvas& c, const Screen& r, int kind, LineAngleError& error);
HandleList HandlesOf(const Screen& r);
// A note's text.
void DrawSymbol(Canvas& c, const Note& r, int kind, LineAngleError& error);
HandleList HandlesOf(const Note& r);

}  // namespace quarnex
