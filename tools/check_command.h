// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

namespace quarnex {

// `qvrtool check FILE`: loads the experiment with the program's reader. Accepted:
// one JSON object with the counts, origin, scale and description on `out`, 0.
// Refused or unreadable: the message on `err`, and where the file is wrong on a
// second line when the reader says so; 1.
int RunCheck(const std::string& fileName, std::ostream& out, std::ostream& err);

}  // namespace quarnex
