// SPDX-License-Identifier: GPL-3.0-or-later
// The one codec between the experiment's 8-bit text (GB2312, handled as its superset
// GB18030) and the UTF-8 that widgets, the canvas and the terminal use.
#pragma once

#include <string>
#include <string_view>

namespace quarnex {

// Bytes that are not valid GB18030 become U+FFFD.
std::string LocalToUtf8(std::string_view local);

// The first `count` characters of 8-bit text, each byte of an invalid sequence
// counted as one character as LocalToUtf8 replaces it; all of it when shorter.
std::string_view LeadingLocalCharacters(std::string_view local, std::size_t count);

// Characters GB18030 cannot hold (it holds all of Unicode) cannot occur; invalid
// UTF-8 bytes become '?'.
std::string Utf8ToLocal(std::string_view utf8);

}  // namespace quarnex
