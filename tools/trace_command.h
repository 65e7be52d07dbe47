// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

namespace quarnex {

// `qvrtool trace FILE`: loads the experiment and runs it without a window (never
// slow). Accepted: one JSON document on `out` with every light ray's pieces of
// path, the element each piece met, what happened there and how the beam ended,
// 0; "error" on `err` once when an element had coincident end points. Refused or
// unreadable: the reader's message on `err` as PrintRefusal writes it, 1.
int RunTrace(const std::string& fileName, std::ostream& out, std::ostream& err);

}  // namespace quarnex
