// SPDX-License-Identifier: GPL-3.0-or-later
// The one codec between the experiment's 8-bit text (GB2312, handled as its superset
// GB18030) and the UTF-8 that widgets, the canvas and the terminal use. Our own
// tables, not the C library's iconv, so that every platform converts alike.
#pragma once

#include <string>
#include <string_view>

namespace quarnex {

// Each byte that starts no GB18030 character becomes U+FFFD.
std::string LocalToUtf8(std::string_view local);

// The first `count` characters of 8-bit text, each byte that starts no character
// counted as one, as LocalToUtf8 replaces it; all of it when shorter.
std::string_view LeadingLocalCharacters(std::string_view local, std::size_t count);

// Each byte that starts no valid UTF-8 character, or one that GB18030 does not hold
// (a few private-use code points), becomes '?'.
std::string Utf8ToLocal(std::string_view utf8);

}  // namespace quarnex
