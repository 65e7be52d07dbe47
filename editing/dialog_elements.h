// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the element property dialogs: what each dialog shows for a record,
// what its OK checks, and what a confirmed edit writes back into the record.
//
// Points are shown in user coordinates and angles in degrees, except that the
// spherical-mirror dialog shows centre and radius in work-area pixels.
#pragma once

#include <string>

#include "editing/dialog_checks.h"
#include "engine/line_angle_error.h"
#include "engine/user_frame.h"
#include "model/records.h"
#include "platform/canvas.h"

namespace quarnex {

struct ElementFields {
    EditTexts edits;
    // The colour preview (the annotation's sample): the record's colour when filled,
    // the bars' positions (the sample's colour) when stored.
    Color color = 0;
    // The annotation's font, UTF-8 name and size in points; unused by other kinds.
    std::string fontName{};
    int fontSize = 0;

    // An OK on fields equal to those the dialog was filled with changes nothing.
    friend bool operator==(const ElementFields&, const ElementFields&) = default;
};

// The dialogs that show a segment's angle raise `error` for one whose ends coincide.
//
// The ends, the angle and the index factor.
ElementFields Fill(const LightRay& r, const UserFrame& frame, LineAngleError& error);
// The two opposite corners and the index.
ElementFields Fill(const RectangularGlass& r, const UserFrame& frame, LineAngleError& error);
// The three vertices and the index.
ElementFields Fill(const Prism& r, const UserFrame& frame, LineAngleError& error);
// The lens ends, the angle and the focal length.
ElementFields Fill(const Lens& r, const UserFrame& frame, LineAngleError& error);
// The centre and the radius in pixels, the start and end angles and the focal length.
ElementFields Fill(const SphericalMirror& r, const UserFrame& frame, LineAngleError& error);
// Plane mirrors and plain lines: the ends and the angle.
ElementFields Fill(const PlaneMirror& r, const UserFrame& frame, LineAngleError& error);
// The top-left and the bottom-right corner and the text.
ElementFields Fill(const Note& r, const UserFrame& frame, LineAngleError& error);
// The place, the number of rays, the range about the axis, the axis and the index factor.
ElementFields Fill(const PointSource& r, const UserFrame& frame, LineAngleError& error);
// The ends, the number of rays and the index factor.
ElementFields Fill(const ParallelBeam& r, const UserFrame& frame, LineAngleError& error);
// The centre and radius in the experiment's units, where the flat side faces, the index.
ElementFields Fill(const SemicircularGlass& r, const UserFrame& frame, LineAngleError& error);
// The centre and radius in the experiment's units and the index.
ElementFields Fill(const RoundGlass& r, const UserFrame& frame, LineAngleError& error);
// The ends and the angle.
ElementFields Fill(const Screen& r, const UserFrame& frame, LineAngleError& error);

// The OK checks of each dialog, in the dialog's order. The angle box of rays,
// lenses, plane mirrors and plain lines takes degrees from 0 up to 360.
CheckResult CheckLightRay(const EditTexts& edits);
CheckResult CheckRectangularGlass(const EditTexts& edits);
CheckResult CheckPrism(const EditTexts& edits);
CheckResult CheckLens(const EditTexts& edits);
// The plane mirror's and the plain line's.
CheckResult CheckSegment(const EditTexts& edits);
// The radius must be positive, the arc run upwards by less than 180 degrees, and
// its end points computed from centre and radius fit in single precision.
CheckResult CheckSphericalMirror(const EditTexts& edits);
// The text must not be empty (once NULs are dropped) and X1, Y1 whole numbers.
CheckResult CheckNote(const EditTexts& edits);
// 1 to 36 rays, a range of at most a full turn either way, an axis from 0 to 360.
CheckResult CheckPointSource(const EditTexts& edits);
// 2 to 30 rays.
CheckResult CheckParallelBeam(const EditTexts& edits);
// A positive radius; any facing direction.
CheckResult CheckSemicircularGlass(const EditTexts& edits);
CheckResult CheckRoundGlass(const EditTexts& edits);

// Write a confirmed edit back; `fields` must have passed the dialog's check.
// A segment whose angle box no longer holds what Fill showed for the record turns
// its second end (as typed) about the first to the typed angle, keeping its
// length; an angle left as shown changes nothing.
void Store(const ElementFields& fields, const UserFrame& frame, LightRay& r);
void Store(const ElementFields& fields, const UserFrame& frame, RectangularGlass& r);
void Store(const ElementFields& fields, const UserFrame& frame, Prism& r);
void Store(const ElementFields& fields, const UserFrame& frame, Lens& r);
// Centre, radius and angles as entered, the arc's end points computed from them;
// the focal length as shown.
void Store(const ElementFields& fields, const UserFrame& frame, SphericalMirror& r);
void Store(const ElementFields& fields, const UserFrame& frame, PlaneMirror& r);
// The aim point follows the source's place and turns to a typed axis.
void Store(const ElementFields& fields, const UserFrame& frame, PointSource& r);
void Store(const ElementFields& fields, const UserFrame& frame, ParallelBeam& r);
void Store(const ElementFields& fields, const UserFrame& frame, SemicircularGlass& r);
void Store(const ElementFields& fields, const UserFrame& frame, RoundGlass& r);
void Store(const ElementFields& fields, const UserFrame& frame, Screen& r);
// The text and the font name are kept on one line (SingleLineText). The
// bottom-right corner encloses the text as `screen` measures it in the chosen
// font: x2 = (X1 + W) / scale + originX, y2 = originY - (Y1 - H) / scale in whole
// numbers, so the handles sit on the text drawn at (x1, y1).
void Store(const ElementFields& fields, const UserFrame& frame, Canvas& screen, Note& r);

}  // namespace quarnex
