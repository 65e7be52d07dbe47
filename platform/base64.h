// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes as base64 text, for embedding them in text documents.
#pragma once

#include <string>
#include <string_view>

namespace quarnex {

// The standard base64 of `bytes` (RFC 4648: the alphabet A-Z a-z 0-9 + /, '='
// padding to a multiple of four characters, no line breaks).
std::string Base64(std::string_view bytes);

}  // namespace quarnex
