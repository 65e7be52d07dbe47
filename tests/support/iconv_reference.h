// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's iconv over whole texts, as the desktop converted them before it
// had its own GB18030 tables: the reference the codec's tests and the fuzz target
// hold it to.
#pragma once

#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace quarnex {

// iconv over a whole text, each byte of a sequence it refuses replaced, as the
// desktop converted before it had its own tables.
inline std::string IconvConverted(std::string_view input, const char* from, const char* to,
                                  std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    std::string out;
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        out += replacement;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return out;
}

inline std::string IconvLocalToUtf8(std::string_view local) {
    return IconvConverted(local, "GB18030", "UTF-8", "\xEF\xBF\xBD");
}
inline std::string IconvUtf8ToLocal(std::string_view utf8) {
    return IconvConverted(utf8, "UTF-8", "GB18030", "?");
}

}  // namespace quarnex
