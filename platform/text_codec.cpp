// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace quarnex {
namespace {

constexpr char kLocalEncoding[] = "GB18030";
constexpr char kUtf8[] = "UTF-8";

// Converts with iconv; an invalid or incomplete input sequence is skipped one byte
// at a time and replaced by `replacement` (already in the target encoding).
std::string Convert(std::string_view input, const char* from, const char* to,
                    std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    std::string out;
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: drop the offending byte.
        out += replacement;
        ++in;
        --inLeft;
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    iconv_close(cd);
    return out;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// The length of the GB18030 character at the start of `s`: a two-byte character
// is a lead byte 81-FE and a trail 40-7E or 80-FE; a four-byte one alternates lead
// bytes 81-FE with digits 30-39. Anything else is one byte.
std::size_t CharacterLength(std::string_view s) {
    const auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() < 2 || !InRange(at(0), 0x81, 0xFE)) return 1;
    if (InRange(at(1), 0x40, 0x7E) || InRange(at(1), 0x80, 0xFE)) return 2;
    if (s.size() >= 4 && InRange(at(1), 0x30, 0x39) && InRange(at(2), 0x81, 0xFE) &&
        InRange(at(3), 0x30, 0x39))
        return 4;
    return 1;
}

}  // namespace

std::string_view LeadingLocalCharacters(std::string_view local, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < local.size(); ++n)
        end += CharacterLength(local.substr(end));
    return local.substr(0, end);
}

std::string LocalToUtf8(std::string_view local) {
    return Convert(local, kLocalEncoding, kUtf8, "\xEF\xBF\xBD");
}

std::string Utf8ToLocal(std::string_view utf8) {
    return Convert(utf8, kUtf8, kLocalEncoding, "?");
}

}  // namespace quarnex
