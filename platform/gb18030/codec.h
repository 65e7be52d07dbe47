// SPDX-License-Identifier: GPL-3.0-or-later
// GB18030, one character at a time, from our own tables: the same on every
// platform, whatever its C library's iconv makes of the rare sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnex::gb18030 {

struct Decoded {
    std::size_t length;  // bytes taken; 0 when no character starts there
    char32_t codePoint;
};

// The character at the start of `bytes` (not empty).
Decoded DecodeFirst(std::string_view bytes);

// Appends the bytes of `codePoint`; false, appending nothing, when GB18030 has none
// for it (the surrogates and a few private-use code points).
bool Encode(char32_t codePoint, std::string& out);

}  // namespace quarnex::gb18030
