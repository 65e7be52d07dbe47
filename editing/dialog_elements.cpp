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

// Both ends of a segment or the two corners of a box.
template <class R>
ElementFields FillEnds(const R& r, const UserFrame& frame) {
    ElementFields f;
    FillPoint(r.x1, r.y1, frame, box::kX1, f);
    FillPoint(r.x2, r.y2, frame, box::kX2, f);
    FillColor(r, f);
    return f;
}

template <class R>
void StoreEnds(const ElementFields& f, const UserFrame& frame, R& r) {
    StorePoint(f, box::kX1, frame, r.x1, r.y1);
    StorePoint(f, box::kX2, frame, r.x2, r.y2);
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

// The ends as typed, then the second end turned about the first when the angle box no
// longer holds the direction the dialog showed for the record. Ends that coincide
// have no direction to turn.
template <class R>
void StoreSegment(const ElementFields& f, const UserFrame& frame, R& r) {
    LineAngleError unused;
    const bool angleTyped =
        f.edits[box::kAngle] != DegreesText(LineAngle(r.x1, r.y1, r.x2, r.y2, unused));
    StoreEnds(f, frame, r);
    if (!angleTyped || (r.x1 == r.x2 && r.y1 == r.y2)) return;
    // The screen's y grows downwards: the turn is made with y negated.
    const PointF end = TurnedEnd(r.x1, -static_cast<double>(r.y1), r.x2, -static_cast<double>(r.y2),
                                 NumberOf(f.edits[box::kAngle]) * (kPi / 180));
    r.x2 = end.x;
    r.y2 = -end.y;
}

// A segment's direction into its angle box.
template <class R>
ElementFields FillSegment(const R& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kAngle] = DegreesText(LineAngle(r.x1, r.y1, r.x2, r.y2, error));
    return f;
}

float SingleOf(const std::string& text) {
    return static_cast<float>(NumberOf(text));
}

// The four coordinates of two ends or corners.
CheckResult CheckEnds(const EditTexts& e) {
    return RunChecks(e, {{box::kX1, Rule::kNumber},
                         {box::kY1, Rule::kNumber},
                         {box::kX2, Rule::kNumber},
                         {box::kY2, Rule::kNumber}});
}

// The index (factor) of glass and rays.
CheckResult CheckIndex(const EditTexts& e) {
    return RunChecks(e, {{box::kIndex, Rule::kNumber}, {box::kIndex, Rule::kAtLeastOne}});
}

// Centre, radius and angles as entered, and the arc's end points computed from them.
void StoreArc(const EditTexts& e, SphericalMirror& r) {
    r.cx = SingleOf(e[box::kCentreX]);
    r.cy = SingleOf(e[box::kCentreY]);
    r.r = SingleOf(e[box::kRadius]);
    r.fromAngle = RadiansOf(NumberOf(e[box::kFromAngle]));
    r.toAngle = RadiansOf(NumberOf(e[box::kToAngle]));
    SetArcEnds<double>(r);
}

}  // namespace

ElementFields Fill(const LightRay& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kIndex] = FloatToStr(r.nFactor);
    return f;
}

ElementFields Fill(const RectangularGlass& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kIndex] = FloatToStr(r.n);
    return f;
}

ElementFields Fill(const Prism& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kX3] = UserXText(r.x3, frame);
    f.edits[box::kY3] = UserYText(r.y3, frame);
    f.edits[box::kIndex] = FloatToStr(r.n);
    return f;
}

ElementFields Fill(const Lens& r, const UserFrame& frame, LineAngleError& error) {
    ElementFields f = FillSegment(r, frame, error);
    f.edits[box::kFocalLength] = FloatToStr(r.f);
    return f;
}

ElementFields Fill(const SphericalMirror& r, const UserFrame&, LineAngleError&) {
    ElementFields f;
    f.edits[box::kCentreX] = FloatToStr(r.cx);
    f.edits[box::kCentreY] = FloatToStr(r.cy);
    f.edits[box::kRadius] = FloatToStr(r.r);
    f.edits[box::kFromAngle] = DegreesText(r.fromAngle);
    f.edits[box::kToAngle] = DegreesText(r.toAngle);
    f.edits[box::kFocalLength] = FloatToStr(r.f);
    FillColor(r, f);
    return f;
}

ElementFields Fill(const PlaneMirror& r, const UserFrame& frame, LineAngleError& error) {
    return FillSegment(r, frame, error);
}

ElementFields Fill(const Note& r, const UserFrame& frame, LineAngleError&) {
    ElementFields f = FillEnds(r, frame);
    f.edits[box::kText] = LocalToUtf8(r.label);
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
    return RunChecks(e, {{box::kX3, Rule::kNumber},
                         {box::kY3, Rule::kNumber},
                         {box::kIndex, Rule::kNumber},
                         {box::kIndex, Rule::kAtLeastOne}});
}

CheckResult CheckLens(const EditTexts& e) {
    if (CheckResult failure = CheckSegment(e)) return failure;
    return RunChecks(e, {{box::kFocalLength, Rule::kNumber}, {box::kFocalLength, Rule::kPositive}});
}

CheckResult CheckSegment(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    if (CheckResult failure =
            RunChecks(e, {{box::kAngle, Rule::kNumber}, {box::kAngle, Rule::kDegrees}}))
        return failure;
    // Ends far out that are numbers each can still turn to an end beyond single
    // precision ((0, 0) to (3E38, 3E38) turned to 0 degrees); with a scale of one
    // or more the pixels lie no further out than the user coordinates.
    const PointF turned =
        TurnedEnd(NumberOf(e[box::kX1]), NumberOf(e[box::kY1]), NumberOf(e[box::kX2]),
                  NumberOf(e[box::kY2]), NumberOf(e[box::kAngle]) * (kPi / 180));
    if (!std::isfinite(turned.x) || !std::isfinite(turned.y)) return BadInput(box::kAngle);
    return std::nullopt;
}

CheckResult CheckSphericalMirror(const EditTexts& e) {
    if (CheckResult failure = RunChecks(e, {{box::kCentreX, Rule::kNumber},
                                            {box::kCentreY, Rule::kNumber},
                                            {box::kRadius, Rule::kNumber},
                                            {box::kRadius, Rule::kPositive},
                                            {box::kFromAngle, Rule::kNumber},
                                            {box::kToAngle, Rule::kNumber}}))
        return failure;
    // The arc runs counter-clockwise from the start angle, less than half a turn.
    const double from = NumberOf(e[box::kFromAngle]), to = NumberOf(e[box::kToAngle]);
    if (to <= from || to - from >= 180) return BadInput(box::kFromAngle);
    // A centre and radius that are each a number can still put an arc end beyond
    // single precision (3E38 + 3E38); the centre coordinate that overflows is refused.
    SphericalMirror arc;
    StoreArc(e, arc);
    if (!std::isfinite(arc.xs) || !std::isfinite(arc.xe)) return BadInput(box::kCentreX);
    if (!std::isfinite(arc.ys) || !std::isfinite(arc.ye)) return BadInput(box::kCentreY);
    return std::nullopt;
}

CheckResult CheckNote(const EditTexts& e) {
    if (CheckResult failure = CheckEnds(e)) return failure;
    return RunChecks(e, {{box::kText, Rule::kNotEmpty},
                         {box::kX1, Rule::kWholeNumber},
                         {box::kY1, Rule::kWholeNumber}});
}

void Store(const ElementFields& f, const UserFrame& frame, LightRay& r) {
    StoreSegment(f, frame, r);
    r.nFactor = SingleOf(f.edits[box::kIndex]);
}

void Store(const ElementFields& f, const UserFrame& frame, RectangularGlass& r) {
    StoreEnds(f, frame, r);
    r.n = SingleOf(f.edits[box::kIndex]);
}

void Store(const ElementFields& f, const UserFrame& frame, Prism& r) {
    StoreEnds(f, frame, r);
    r.x3 = PixelX(NumberOf(f.edits[box::kX3]), frame);
    r.y3 = PixelY(NumberOf(f.edits[box::kY3]), frame);
    r.n = SingleOf(f.edits[box::kIndex]);
}

void Store(const ElementFields& f, const UserFrame& frame, Lens& r) {
    StoreSegment(f, frame, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
}

void Store(const ElementFields& f, const UserFrame&, SphericalMirror& r) {
    StoreArc(f.edits, r);
    r.f = SingleOf(f.edits[box::kFocalLength]);
    StoreColor(f, r);
}

void Store(const ElementFields& f, const UserFrame& frame, PlaneMirror& r) {
    StoreSegment(f, frame, r);
}

void Store(const ElementFields& f, const UserFrame& frame, Canvas& screen, Note& r) {
    StorePoint(f, box::kX1, frame, r.x1, r.y1);
    const std::int64_t left = *StrToInt(f.edits[box::kX1]);
    const std::int64_t top = *StrToInt(f.edits[box::kY1]);
    StoreColor(f, r);
    r.label = Utf8ToLocal(SingleLineText(f.edits[box::kText]));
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
