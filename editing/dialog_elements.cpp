// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/dialog_elements.h"

#include <cmath>
#include <cstdint>

#include "editing/dialog_values.h"
#include "engine/angles.h"
#include "engine/arc_ends.h"
#include "engine/geometry.h"
#include "numeric/portable_math.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace quarnex {
namespace {

template <class R>
void FillColor(const R& r, ElementFields& f) {
    f.color = PackColor(r.red, r.green, r.blue);
}

template <class R>
void StoreColor(const ElementFields& f, R& r) {
    r.red = static_cast<int>(f.color & 0xFF);
    r.green = static_cast<int>((f.color >> 8) & 0xFF);
    r.blue = static_cast<int>((f.color >> 16) & 0xFF);
}

// The user coordinates of (x, y) into the boxes xEdit and xEdit + 1.
void FillPoint(float x, float y, const UserFrame& frame, int xEdit, ElementFields& f) {
    f.edits[xEdit] = UserXText(x, frame);
    f.edits[xEdit + 1] = UserYText(y, frame);
}

void StorePoint(const ElementFields& f, int xEdit, const UserFrame& frame, float& x, float& y) {
    x = PixelX(NumberOf(f.edits[xEdit]), frame);
    y = PixelY(NumberOf(f.edits[xEdit + 1]), frame);
}

// Both ends of a segment or the two corners of a box into Edit1..Edit4.
template <class R>
ElementFields FillEnds(const R& r, const UserFrame& frame) {
    ElementFields f;
    FillPoint(r.x1, r.y1, frame, 1, f);
    FillPoint(r.x2, r.y2, frame, 3, f);
    FillColor(r, f);
    return f;
}

template <class R>
void StoreEnds(const ElementFields& f, const UserFrame& frame, R& r) {
    StorePoint(f, 1, frame, r.x1, r.y1);
    StorePoint(f, 3, frame, r.x2, r.y2);
    StoreColor(f, r);
}

// Where the end (x2, y2) goes when turned about (x1, y1) to `radians`, counter-
// clockwise in a frame with y up, keeping its distance; rounded to single
// precision. Degrees are turned into radians in double precision, so that 90 and
// 180 degrees put the end straight on the axis.
PointF TurnedEnd(double x1, double y1, double x2, double y2, double radians) {
    const double length = math::Hypot(x2 - x1, y2 - y1);
    return {static_cast<float>(x1 + length * math::Cos(radians)),
            static_cast<float>(y1 + length * math::Sin(radians))};
}

// The ends as typed, then the second end turned about the first when Edit5 no
// longer holds the direction the dialog showed for the record. Ends that coincide
// have no direction to turn.
template <class R>
void StoreSegment(const ElementFields& f, const UserFrame& frame, R& r) {
    LineAngleError unused;
    const bool angleTyped = f.edits[5] != DegreesText(LineAngle(r.x1, r.y1, r.x2, r.y2, unused));
    StoreEnds(f, frame, r);
    if (!angleTyped || (r.x1 == r.x2 && r.y1 == r.y2)) return;
    // The screen's y grows downwards: the turn is made with y negated.
    const PointF end = TurnedEnd(r.x1, -static_cast<double>(r.y1), r.x2, -static_cast<double>(r.y2),
                                 NumberOf(f.edits[5]) * (kPi / 180));
    r.x2 = end.x;
    r.y2 = -end.y;
}

// A segment's direction into Edit5.
template <class R>
ElementFields FillSegment(const R& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillEnds(r, frame);
    f.edits[5] = DegreesText(LineAngle(r.x1, r.y1, r.x2, r.y2, error));
    return f;
}

float SingleOf(const std::string& text) {
    return static_cast<float>(NumberOf(text));
}

// The four coordinates of two ends or corners.
CheckResult CheckEnds(const EditTexts& e) {
    return RunChecks(
        e, {{1, Rule::kNumber}, {2, Rule::kNumber}, {3, Rule::kNumber}, {4, Rule::kNumber}});
}

// The index (factor) of glass and rays in Edit6.
CheckResult CheckIndex(const EditTexts& e) {
    return RunChecks(e, {{6, Rule::kNumber}, {6, Rule::kAtLeastOne}});
}

// Centre, radius and angles as entered, and the arc's end points computed from them.
void StoreArc(const EditTexts& e, SphericalMirror& r) {
    r.cx = SingleOf(e[1]);
    r.cy = SingleOf(e[2]);
    r.r = SingleOf(e[3]);
    r.fromAngle = RadiansOf(NumberOf(e[4]));
    r.toAngle = RadiansOf(NumberOf(e[5]));
    SetArcEnds<double>(r);
}

}  // namespace

ElementFields Fill(const LightRay& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[6] = FloatToStr(r.nFactor);
    return f;
}

ElementFields Fill(const RectangularGlass& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[6] = FloatToStr(r.n);
    return f;
}

ElementFields Fill(const Prism& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[5] = UserXText(r.x3, frame);
    f.edits[7] = UserYText(r.y3, frame);
    f.edits[6] = FloatToStr(r.n);
    return f;
}

ElementFields Fill(const Lens& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[6] = FloatToStr(r.f);
    return f;
}

ElementFields Fill(const SphericalMirror& r, const UserFrame&, LineAngleError&) {
    ElementFields f;
    f.edits[1] = FloatToStr(r.cx);
    f.edits[2] = FloatToStr(r.cy);
    f.edits[3] = FloatToStr(r.r);
    f.edits[4] = DegreesText(r.fromAngle);
    f.edits[5] = DegreesText(r.toAngle);
    f.edits[6] = FloatToStr(r.f);
    FillColor(r, f);
    return f;
}

ElementFields Fill(const PlaneMirror& r, const UserFrame& frame, LineAngleError& error) {
    return FillSegment(r, frame, error);
}

ElementFields Fill(const Note& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[5] = LocalToUtf8(r.label);
    f.fontName = LocalToUtf8(r.fontName);
    f.fontSize = r.fontSize;
    return f;
}

CheckResult CheckLightRay(const EditTexts& e) {
    if (CheckResult failure = CheckSegment(e)) return failure;
    return CheckIndex(e);
}

CheckResult CheckRectangularGlass(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return CheckIndex(e);
}

CheckResult CheckPrism(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(
        e, {{5, Rule::kNumber}, {7, Rule::kNumber}, {6, Rule::kNumber}, {6, Rule::kAtLeastOne}});
}

CheckResult CheckLens(const EditTexts& e) {
    if (CheckResult failure = CheckSegment(e)) return failure;
    return RunChecks(e, {{6, Rule::kNumber}, {6, Rule::kPositive}});
}

CheckResult CheckSegment(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    if (CheckResult failure = RunChecks(e, {{5, Rule::kNumber}, {5, Rule::kDegrees}}))
        return failure;
    // Ends far out that are numbers each can still turn to an end beyond single
    // precision ((0, 0) to (3E38, 3E38) turned to 0 degrees); with a scale of one
    // or more the pixels lie no further out than the user coordinates.
    const PointF turned = TurnedEnd(NumberOf(e[1]), NumberOf(e[2]), NumberOf(e[3]), NumberOf(e[4]),
                                    NumberOf(e[5]) * (kPi / 180));
    if (!std::isfinite(turned.x) || !std::isfinite(turned.y)) return BadInput(5);
    return std::nullopt;
}

CheckResult CheckSphericalMirror(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{1, Rule::kNumber},
                                            {2, Rule::kNumber},
                                            {3, Rule::kNumber},
                                            {3, Rule::kPositive},
                                            {4, Rule::kNumber},
                                            {5, Rule::kNumber}}))
        return failure;
    // The arc runs counter-clockwise from the start angle, less than half a turn.
    const double from = NumberOf(e[4]), to = NumberOf(e[5]);
    if (to <= from || to - from >= 180) return BadInput(4);
    // A centre and radius that are each a number can still put an arc end beyond
    // single precision (3E38 + 3E38); the centre coordinate that overflows is refused.
    SphericalMirror arc;
    StoreArc(e, arc);
    if (!std::isfinite(arc.xs) || !std::isfinite(arc.xe)) return BadInput(1);
    if (!std::isfinite(arc.ys) || !std::isfinite(arc.ye)) return BadInput(2);
    return std::nullopt;
}

CheckResult CheckNote(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(e, {{5, Rule::kNotEmpty}, {1, Rule::kWholeNumber}, {2, Rule::kWholeNumber}});
}

void Store(const ElementFields& f, const UserFrame& frame, LightRay& r) {
    StoreSegment(f, frame, r);
    r.nFactor = SingleOf(f.edits[6]);
}

void Store(const ElementFields& f, const UserFrame& frame, RectangularGlass& r) {
    StoreEnds(f, frame, r);
    r.n = SingleOf(f.edits[6]);
}

void Store(const ElementFields& f, const UserFrame& frame, Prism& r) {
    StoreEnds(f, frame, r);
    r.x3 = PixelX(NumberOf(f.edits[5]), frame);
    r.y3 = PixelY(NumberOf(f.edits[7]), frame);
    r.n = SingleOf(f.edits[6]);
}

void Store(const ElementFields& f, const UserFrame& frame, Lens& r) {
    StoreSegment(f, frame, r);
    r.f = SingleOf(f.edits[6]);
}

void Store(const ElementFields& f, const UserFrame&, SphericalMirror& r) {
    StoreArc(f.edits, r);
    r.f = SingleOf(f.edits[6]);
    StoreColor(f, r);
}

void Store(const ElementFields& f, const UserFrame& frame, PlaneMirror& r) {
    StoreSegment(f, frame, r);
}

void Store(const ElementFields& f, const UserFrame& frame, Canvas& screen, Note& r) {
    StorePoint(f, 1, frame, r.x1, r.y1);
    const std::int64_t left = *StrToInt(f.edits[1]);
    const std::int64_t top = *StrToInt(f.edits[2]);
    StoreColor(f, r);
    r.label = Utf8ToLocal(SingleLineText(f.edits[5]));
    r.fontSize = f.fontSize;
    r.fontName = Utf8ToLocal(SingleLineText(f.fontName));

    screen.SetFont(r.fontName, r.fontSize, f.color);
    const TextSize extent = screen.TextExtent(r.label);
    if (frame.scale == 0) {
        // Every user point is the origin.
        r.x2 = static_cast<float>(frame.originX);
        r.y2 = static_cast<float>(frame.originY);
        return;
    }
    // Whole-number arithmetic, the quotients truncated toward zero.
    r.x2 = static_cast<float>((left + extent.width) / frame.scale + frame.originX);
    r.y2 = static_cast<float>(frame.originY - (top - extent.height) / frame.scale);
}

}  // namespace quarnex
