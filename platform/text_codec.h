// SPDX-License-Identifier: GPL-3.0-or-later
// The one codec between the experiment's 8-bit text (GB2312, handled as its superset
// GB18030) and the UTF-8 that widgets, the canvas and the terminal use.
#pragma once

#include <string>
#include <string_view>

namespace quarnex {

// Bytes that are not valid GB18030 become U+FFFD.
std::string LocalToUtf8(std::string_view local);

// Characters GB18030 cannot hold (it holds all of Unicode) cannot occur; invalid
// UTF-8 bytes become '?'.
std::string Utf8ToLocal(std::string_view utf8);

}  // namespace quarnex
