// SPDX-License-Identifier: GPL-3.0-or-later
// The angles of a beam from the normal at a hit, written beside the normal in the
// beam's colour: the incidence on the side the light comes from, the reflection
// or refraction on the side it leaves to.
#pragma once

#include <string>

#include "engine/geometry_records.h"
#include "engine/user_frame.h"
#include "platform/canvas.h"
#include "platform/interface_text.h"

namespace quarnex {

// Written instead of the angle at a total reflection (UTF-8, marked in context
// "Engine").
inline constexpr char kTotalReflectionText[] = QUARNEX_TEXT("Engine", "全反射");
// The same in the experiment's 8-bit text (GB18030): the label of the Chinese
// interface and of qvrtool.
inline constexpr char kTotalReflectionLabel[] = "\xC8\xAB\xB7\xB4\xC9\xE4";

// kTotalReflectionText in the interface's language, in the experiment's 8-bit text.
std::string TotalReflectionLabel();

// The angle between `direction` and the line of `normal`, in degrees from 0 to 90.
double DegreesFromNormal(float direction, float normal);

// The angle with one decimal and the degree sign, in the experiment's 8-bit text:
// "19.5°".
std::string DegreesLabel(double degrees);

// Draws `text` centred on the bisector of the half-line from p in direction `ray`
// and the half of the normal `psi` on the same side, a little away from p, in a
// small font of colour `color` on a clear background.
void DrawAngleLabel(Canvas& canvas, const UserFrame& frame, PointF p, float ray, float psi,
                    Color color, const std::string& text);

}  // namespace quarnex
