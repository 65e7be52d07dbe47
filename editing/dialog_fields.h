// SPDX-License-Identifier: GPL-3.0-or-later
// What the property dialogs of several kinds share: a record's colour and points in
// their boxes and back, a segment's ends and angle, the checks of ends and indices.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "editing/dialog_elements.h"
#include "editing/dialog_values.h"
#include "engine/angles.h"
#include "engine/geometry.h"
#include "numeric/portable_math.h"
#include "platform/numbers.h"

namespace quarnex {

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
inline void FillPoint(float x, float y, const UserFrame& frame, int xEdit, ElementFields& f) {
    f.edits[xEdit] = UserXText(x, frame);
    f.edits[xEdit + 1] = UserYText(y, frame);
}

inline void StorePoint(const ElementFields& f, int xEdit, const UserFrame& frame, float& x,
                       float& y) {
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
inline PointF TurnedEnd(double x1, double y1, double x2, double y2, double radians) {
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

inline float SingleOf(const std::string& text) {
    return static_cast<float>(NumberOf(text));
}

// The four coordinates of two ends or corners.
inline CheckResult CheckEnds(const EditTexts& e) {
    return RunChecks(e, {{box::kX1, Rule::kNumber},
                         {box::kY1, Rule::kNumber},
                         {box::kX2, Rule::kNumber},
                         {box::kY2, Rule::kNumber}});
}

// The index (factor) of glass and rays.
inline CheckResult CheckIndex(const EditTexts& e) {
    return RunChecks(e, {{box::kIndex, Rule::kNumber}, {box::kIndex, Rule::kAtLeastOne}});
}

// Round and semicircular glass: the centre and the radius in the experiment's units
// and the index.
template <class R>
ElementFields FillCircle(const R& r, const UserFrame& frame) {
    ElementFields f;
    f.edits[box::kCentreX] = UserXText(r.cx, frame);
    f.edits[box::kCentreY] = UserYText(r.cy, frame);
    f.edits[box::kRadius] = RadiusText(r.r, frame);
    f.edits[box::kIndex] = SingleText(r.n);
    FillColor(r, f);
    return f;
}

template <class R>
void StoreCircle(const ElementFields& f, const UserFrame& frame, R& r) {
    r.cx = PixelX(NumberOf(f.edits[box::kCentreX]), frame);
    r.cy = PixelY(NumberOf(f.edits[box::kCentreY]), frame);
    r.r = PixelRadius(NumberOf(f.edits[box::kRadius]), frame, r.r);
    r.n = SingleOf(f.edits[box::kIndex]);
    StoreColor(f, r);
}

inline CheckResult CheckCentreAndRadius(const EditTexts& e) {
    return RunChecks(e, {{box::kCentreX, Rule::kNumber},
                         {box::kCentreY, Rule::kNumber},
                         {box::kRadius, Rule::kNumber},
                         {box::kRadius, Rule::kPositive}});
}

}  // namespace quarnex
