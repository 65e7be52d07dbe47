// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/refusal.h"

#include <ostream>

namespace quarnex {

// Writes the message, then the detail on its own line unless it is empty.
void PrintRefusal(const LoadOutcome& outcome, std::ostream& err) {
    err << outcome.message << '\n';
    if (!outcome.detail.empty()) err << outcome.detail << '\n';
}

}  // namespace quarnex
