// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/rotation.h"

#include <cmath>
#include <type_traits>

#include "editing/element_families.h"
#include "editing/kind_rules.h"
#include "engine/angles.h"
#include "engine/user_grid.h"
#include "numeric/portable_math.h"
#include "platform/interface_text.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

// The direction of (x, y) seen from the pivot; the screen's y is negated.
double DirectionFrom(const TurnStart& turn, double x, double y) {
    // In radians, counter-clockwise positive: from a pivot at (100, 100), the point (100, 50)
    // gives Atan2(50, 0), a quarter turn.
    return math::Atan2(turn.pivotY - y, x - turn.pivotX);
}

template <TurnableRecord R>
R TurnedCopy(const R& original, const TurnStart& turn, int degrees) {
    R r = original;
    // No turn is the element exactly as it was, whatever the rounding would say.
    if (degrees != 0) TurnPoints(r, turn, degrees);
    return r;
}

}  // namespace

// Must agree with TurnableRecord, which tests record types where this tests kinds: a kind accepted
// here whose record fails the concept would leave StartTurn's turn without an element.
bool CanTurn(int kind) {
    return IsSegmentKind(kind) || HasFamily(kind, Family::kTriangle) ||
           HasFamily(kind, Family::kMirror) || kind == kSemicircularGlass;
}

bool StartTurn(const WorkAreaState& s, int x, int y, TurnStart& turn) {
    // Cleared before the kind is tested, so a refused press leaves no element or pivot of an
    // earlier turn behind.
    turn = {};
    if (!CanTurn(s.selKind)) return false;
    return VisitSelected(s, [&](const auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (TurnableRecord<R>) {
            const Pivot pivot = PivotOf(r);
            turn.element = r;
            turn.pivotX = pivot.x;
            turn.pivotY = pivot.y;
            // Comes after the pivot is stored, because DirectionFrom reads it from turn.
            turn.pressAngle = DirectionFrom(turn, x, y);
        }
    });
}

// Two directions differ by at most a full circle, so one correction by 360 is enough. Pressed at
// 170 degrees with the pointer now at -170, the difference of -340 becomes 20, the short way
// across the half-turn line.
int TurnedDegrees(const TurnStart& turn, int x, int y) {
    double degrees = (DirectionFrom(turn, x, y) - turn.pressAngle) * (180 / kPi);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    const int whole = static_cast<int>(std::lround(degrees));
    // Rounding can still reach -180, as from -179.7; a half turn is reported as 180, which keeps
    // results within -179 to 180.
    return whole == -180 ? 180 : whole;
}

int TurnDegrees(const WorkAreaState& state, const TurnStart& turn, int x, int y) {
    // Snapping works on the rounded whole degrees, and both the outline and the record use this
    // result, so they agree.
    const int degrees = TurnedDegrees(turn, x, y);
    return state.snapping ? SnapDegrees(degrees) : degrees;
}

LightRay Turned(const LightRay& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
Lens Turned(const Lens& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
PlaneMirror Turned(const PlaneMirror& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
Prism Turned(const Prism& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
SphericalMirror Turned(const SphericalMirror& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
PointSource Turned(const PointSource& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
ParallelBeam Turned(const ParallelBeam& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
Screen Turned(const Screen& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}
SemicircularGlass Turned(const SemicircularGlass& r, const TurnStart& turn, int degrees) {
    return TurnedCopy(r, turn, degrees);
}

// Turns the element as it was at the press, not the record's present state, so repeated live moves
// neither add up nor gather rounding errors: calls with 10 and then 20 degrees end at 20, not 30.
void TurnSelection(WorkAreaState& s, const TurnStart& turn, int degrees) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        // The record is left alone when its type cannot turn or when turn holds an element of
        // another type or none, since get_if then yields null.
        if constexpr (TurnableRecord<R>)
            if (const R* original = std::get_if<R>(&turn.element))
                r = Turned(*original, turn, degrees);
    });
}

std::string TurnText(int degrees) {
    return InterfaceText("Editing", QUARNEX_TEXT("Editing", "旋转:%1°"), {IntToStr(degrees)});
}

std::string CannotTurnNotice(int kind) {
    return InterfaceText("Editing", QUARNEX_TEXT("Editing", "%1不能旋转"),
                         {InterfaceText("Kind", NameOf(kind))});
}

}  // namespace quarnex
