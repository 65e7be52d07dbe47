// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting text into lines the way experiment files are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnex {

// Lines end at CR LF, a lone CR or a lone LF; a NUL ends the text. A final line
// break does not start another line, so "a\r\n" and "a" are both one line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace quarnex
