// SPDX-License-Identifier: GPL-3.0-or-later
// The property dialog's rules of the plane mirror and the plain line: what it shows, what its OK
// refuses, what a confirmed edit stores.
#include "editing/dialog_elements.h"
#include "editing/dialog_fields.h"

namespace quarnex {

ElementFields Fill(const PlaneMirror& r, const UserFrame& frame, LineAngleError& error) {
    return FillSegment(r, frame, error);
}

void Store(const ElementFields& f, const UserFrame& frame, PlaneMirror& r) {
    StoreSegment(f, frame, r);
}

}  // namespace quarnex
