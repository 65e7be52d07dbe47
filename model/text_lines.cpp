// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_lines.h"

#include <algorithm>

namespace quarnex {

// Copies each run between breaks in one pass, keeping blank lines as empty strings.
std::vector<std::string> SplitLines(std::string_view text) {
    // Without a NUL, find gives npos and min picks the size.
    const size_t end = std::min(text.find('\0'), text.size());
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < end) {
        size_t stop = pos;
        while (stop < end && text[stop] != '\r' && text[stop] != '\n') ++stop;
        lines.emplace_back(text.substr(pos, stop - pos));
        pos = stop;
        // CR before LF makes one break; "a\n\rb" gives "a", "", "b".
        if (pos < end && text[pos] == '\r') ++pos;
        if (pos < end && text[pos] == '\n') ++pos;
    }
    return lines;
}

}  // namespace quarnex
