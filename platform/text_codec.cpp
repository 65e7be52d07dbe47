// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_codec.h"

#include <algorithm>

#include "platform/gb18030/codec.h"

namespace quarnex {
namespace {

// Converts between GB18030 and UTF-8 one character at a time, with Unicode code points in between.
// LocalToUtf8 decodes with the gb18030 functions and writes through AppendUtf8; Utf8ToLocal goes
// the other way through FirstUtf8. A length of 0 means that no character starts at that byte, and
// the loops then step one byte so that they end on any input.
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Does no checking: c must be a valid code point. U+4E2D takes the three-byte branch and gives E4
// B8 AD.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct Utf8Character {
    std::size_t length;  // 0 when no valid character starts there
    char32_t codePoint;
};

// The UTF-8 character at the start of `s` (not empty): the shortest form only, no
// surrogates, nothing beyond U+10FFFF.
Utf8Character FirstUtf8(std::string_view s) {
    const auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length;
    char32_t c;
    // C0 and C1 are left out because they could only begin two-byte forms of values below 0x80;
    // leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
    } else {
        return {0, 0};
    }
    // Must come before the loop, which reads bytes up to length - 1 without looking at the size
    // again.
    if (s.size() < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(at(i))) return {0, 0};
        c = (c << 6) | (at(i) & 0x3F);
    }
    // The lead byte alone does not rule out overlong forms: E0 9F BF decodes to 0x7FF, below
    // 0x800, and is refused.
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < shortest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {length, c};
}

}  // namespace

std::string_view LeadingLocalCharacters(std::string_view local, std::size_t count) {
    std::size_t end = 0;
    // The minimum of 1 moves past a byte that decodes to nothing; without it, end would stay there
    // while n ran on to count.
    for (std::size_t n = 0; n < count && end < local.size(); ++n)
        end += std::max<std::size_t>(gb18030::DecodeFirst(local.substr(end)).length, 1);
    return local.substr(0, end);
}

// Each byte that starts no character becomes one replacement character.
std::string LocalToUtf8(std::string_view local) {
    std::string out;
    out.reserve(local.size());
    for (std::size_t i = 0; i < local.size();) {
        const gb18030::Decoded d = gb18030::DecodeFirst(local.substr(i));
        if (d.length == 0) {
            out += kReplacementUtf8;
            ++i;
        } else {
            AppendUtf8(d.codePoint, out);
            i += d.length;
        }
    }
    return out;
}

// Each byte that starts no valid character, or starts one that GB18030 cannot
// hold, becomes '?'.
std::string Utf8ToLocal(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character c = FirstUtf8(utf8.substr(i));
        // A valid character that Encode refuses is also left by one byte only, so a three-byte one
        // yields three '?': its continuation bytes start no character either.
        if (c.length != 0 && gb18030::Encode(c.codePoint, out)) {
            i += c.length;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

}  // namespace quarnex
