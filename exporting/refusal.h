// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>

#include "model/experiment_file.h"

namespace quarnex {

// What every command prints on `err` when the reader refuses or cannot read a
// file: the message alone on the first line, then, when the reader says where the
// file is wrong, that on a second line ("第 17 行: 应为浮点数").
void PrintRefusal(const LoadOutcome& outcome, std::ostream& err);

}  // namespace quarnex
