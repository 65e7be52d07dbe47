// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the selected element with the mouse (Ctrl + drag): segments turn about
// their midpoint, a point source about itself, triangles about their centroid,
// spherical mirrors and semicircular glass about their centre. Rectangular glass,
// annotations and round glass cannot turn.
//
// The turn goes in whole degrees, counter-clockwise with y up like every angle of
// the records, so that 45 or 90 degrees are easy to reach and the status bar shows
// exactly the turn that is applied. Every turn is worked out from the element as the
// press found it, never from the last one, so that live mode's many turns during one
// drag do not pile up rounding. The arithmetic is double: the pivot, the sine and
// cosine and each turned point, each coordinate rounded to the record's float once.
// A quarter or half turn of whole or half pixels about a whole or half pixel thus
// lands on exact pixels, and a turn back to 0 degrees gives back the element bit
// for bit.
#pragma once

#include <concepts>
#include <string>
#include <variant>

#include "model/work_area_state.h"

namespace quarnex {

template <class R>
concept TurnableRecord =
    std::same_as<R, LightRay> || std::same_as<R, Lens> || std::same_as<R, PlaneMirror> ||
    std::same_as<R, Prism> || std::same_as<R, SphericalMirror> || std::same_as<R, PointSource> ||
    std::same_as<R, ParallelBeam> || std::same_as<R, Screen> || std::same_as<R, SemicircularGlass>;

bool CanTurn(int kind);

// The element under turn as the press found it, the point it turns about and the
// direction of the press seen from that point (radians, counter-clockwise, y up).
struct TurnStart {
    std::variant<std::monostate, LightRay, Lens, PlaneMirror, Prism, SphericalMirror, PointSource,
                 ParallelBeam, Screen, SemicircularGlass>
        element;
    double pivotX = 0, pivotY = 0;
    double pressAngle = 0;
};

// Takes the selected element for a turn grabbed at (x, y); false, leaving `turn`
// empty, when nothing is selected or the selection cannot turn.
bool StartTurn(const WorkAreaState& state, int x, int y, TurnStart& turn);

// The turn in whole degrees, in (-180, 180], for the pointer at (x, y): the angle
// from the press's direction to the pointer's, both seen from the pivot.
int TurnedDegrees(const TurnStart& turn, int x, int y);
// The same in steps of 5 degrees while the press under way snaps to the grid.
int TurnDegrees(const WorkAreaState& state, const TurnStart& turn, int x, int y);

// `original` turned by `degrees` about `turn`'s pivot. A mirror keeps its centre and
// radius; its angles are shifted so that toAngle lies in [0, 2pi) (an arc across
// the direction 0 then starts at a negative fromAngle, as the engine expects) and
// its end points follow from them.
LightRay Turned(const LightRay& original, const TurnStart& turn, int degrees);
Lens Turned(const Lens& original, const TurnStart& turn, int degrees);
PlaneMirror Turned(const PlaneMirror& original, const TurnStart& turn, int degrees);
Prism Turned(const Prism& original, const TurnStart& turn, int degrees);
SphericalMirror Turned(const SphericalMirror& original, const TurnStart& turn, int degrees);
PointSource Turned(const PointSource& original, const TurnStart& turn, int degrees);
ParallelBeam Turned(const ParallelBeam& original, const TurnStart& turn, int degrees);
Screen Turned(const Screen& original, const TurnStart& turn, int degrees);
SemicircularGlass Turned(const SemicircularGlass& original, const TurnStart& turn, int degrees);

// The selected element becomes the one the turn started from, turned by `degrees`.
void TurnSelection(WorkAreaState& state, const TurnStart& turn, int degrees);

// Status panel 2 while turning.
std::string TurnText(int degrees);
// Status panel 3 when Ctrl + drag takes an element of `kind` that cannot turn.
std::string CannotTurnNotice(int kind);

}  // namespace quarnex
