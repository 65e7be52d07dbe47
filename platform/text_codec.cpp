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

}  // namespace

std::string LocalToUtf8(std::string_view local) {
    return Convert(local, kLocalEncoding, kUtf8, "\xEF\xBF\xBD");
}

std::string Utf8ToLocal(std::string_view utf8) {
    return Convert(utf8, kUtf8, kLocalEncoding, "?");
}

}  // namespace quarnex
