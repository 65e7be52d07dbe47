// SPDX-License-Identifier: GPL-3.0-or-later
// The angles of a beam from the normal at a hit, written beside the normal in the
// beam's colour: the incidence on the side the light comes from, the reflection
// or refraction on the side it leaves to.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/geometry_records.h"
#include "engine/label_layout.h"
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

// Draws `text` between the half-line from p in direction `ray` and the half of the
// normal `psi` on the same side, in a small font of colour `color` on a clear
// background: centred on their bisector a little away from p where that place is
// free, else at the first free place of a small search nearer one of the two lines
// and further out. A free place overlaps no label of `layout`, no axis number and no
// light at the hit: the half-lines from p in the directions `light`.
// The label's box joins `layout`.
void DrawAngleLabel(Canvas& canvas, const UserFrame& frame, PointF p, float ray, float psi,
                    Color color, const std::string& text, LabelLayout& layout,
                    std::initializer_list<float> light);

}  // namespace quarnex
