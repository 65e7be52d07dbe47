// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/rotation.h"

#include <cmath>
#include <type_traits>

#include "editing/element_families.h"
#include "engine/angles.h"
#include "engine/arc_ends.h"
#include "numeric/portable_math.h"
#include "platform/interface_text.h"
#include "platform/numbers.h"

namespace quarnex {
namespace {

struct Pivot {
    double x, y;
};

template <SegmentRecord R>
Pivot PivotOf(const R& r) {
    return {(static_cast<double>(r.x1) + r.x2) / 2, (static_cast<double>(r.y1) + r.y2) / 2};
}

Pivot PivotOf(const Prism& r) {
    return {(static_cast<double>(r.x1) + r.x2 + r.x3) / 3,
            (static_cast<double>(r.y1) + r.y2 + r.y3) / 3};
}

Pivot PivotOf(const SphericalMirror& r) {
    return {r.cx, r.cy};
}

// The direction of (x, y) seen from the pivot; the screen's y is negated.
double DirectionFrom(const TurnStart& turn, double x, double y) {
    return math::Atan2(turn.pivotY - y, x - turn.pivotX);
}

// Counter-clockwise with y up: an offset (dx, dy) on the screen becomes
// (dx cos a + dy sin a, dy cos a - dx sin a).
struct Rotation {
    double cosA, sinA;
    Pivot pivot;

    void Apply(float& x, float& y) const {
        const double dx = x - pivot.x, dy = y - pivot.y;
        x = static_cast<float>(pivot.x + (dx * cosA + dy * sinA));
        y = static_cast<float>(pivot.y + (dy * cosA - dx * sinA));
    }
};

Rotation RotationOf(const TurnStart& turn, double radians) {
    return {math::Cos(radians), math::Sin(radians), {turn.pivotX, turn.pivotY}};
}

double RadiansOfDegrees(int degrees) {
    return degrees * (kPi / 180);
}

template <SegmentRecord R>
void TurnPoints(R& r, const TurnStart& turn, int degrees) {
    const Rotation rotation = RotationOf(turn, RadiansOfDegrees(degrees));
    rotation.Apply(r.x1, r.y1);
    rotation.Apply(r.x2, r.y2);
}

void TurnPoints(Prism& r, const TurnStart& turn, int degrees) {
    const Rotation rotation = RotationOf(turn, RadiansOfDegrees(degrees));
    rotation.Apply(r.x1, r.y1);
    rotation.Apply(r.x2, r.y2);
    rotation.Apply(r.x3, r.y3);
}

// Both angles move by the same whole number of turns, chosen to put toAngle in
// [0, 2pi): the engine's arc test takes arcs in that form.
void TurnPoints(SphericalMirror& r, const TurnStart&, int degrees) {
    const double turn = RadiansOfDegrees(degrees);
    const double to = r.toAngle + turn;
    const double wraps = std::floor(to / kTwoPi) * kTwoPi;
    r.fromAngle = static_cast<float>(r.fromAngle + turn - wraps);
    r.toAngle = static_cast<float>(to - wraps);
    SetArcEnds<double>(r);
}

template <TurnableRecord R>
R TurnedCopy(const R& original, const TurnStart& turn, int degrees) {
    R r = original;
    // No turn is the element exactly as it was, whatever the rounding would say.
    if (degrees != 0) TurnPoints(r, turn, degrees);
    return r;
}

}  // namespace

bool CanTurn(int kind) {
    return IsSegmentKind(kind) || HasFamily(kind, Family::kTriangle) ||
           HasFamily(kind, Family::kMirror);
}

bool StartTurn(const WorkAreaState& s, int x, int y, TurnStart& turn) {
    turn = {};
    if (!CanTurn(s.selKind)) return false;
    return VisitSelected(s, [&](const auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (TurnableRecord<R>) {
            const Pivot pivot = PivotOf(r);
            turn.element = r;
            turn.pivotX = pivot.x;
            turn.pivotY = pivot.y;
            turn.pressAngle = DirectionFrom(turn, x, y);
        }
    });
}

int TurnedDegrees(const TurnStart& turn, int x, int y) {
    double degrees = (DirectionFrom(turn, x, y) - turn.pressAngle) * (180 / kPi);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    const int whole = static_cast<int>(std::lround(degrees));
    return whole == -180 ? 180 : whole;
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

void TurnSelection(WorkAreaState& s, const TurnStart& turn, int degrees) {
    VisitSelected(s, [&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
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
