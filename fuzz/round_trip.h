// SPDX-License-Identifier: GPL-3.0-or-later
// The writer's promise, checked by every fuzz target: what it writes, the reader
// reads back unchanged.
#pragma once

#include "model/work_area_state.h"

namespace quarnex {

// Writes the experiment and reads the text back. Aborts, with the reader's message
// or the text, when the reader refuses the text or any stored value comes back
// different, bit for bit (so -0 and denormals must survive too).
void CheckRoundTrip(const WorkAreaState& state);

}  // namespace quarnex
