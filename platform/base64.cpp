// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base64.h"

#include <algorithm>
#include <cstdint>

namespace quarnex {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::uint32_t Byte(std::string_view bytes, std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

}  // namespace

std::string Base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Each group of three bytes is 24 bits, written as four 6-bit digits; a last
    // group of one or two bytes gives two or three digits and '=' for the rest.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t group =
            Byte(bytes, i) << 16 | Byte(bytes, i + 1) << 8 | Byte(bytes, i + 2);
        const std::size_t digits = std::min<std::size_t>(bytes.size() - i, 3) + 1;
        for (std::size_t d = 0; d < 4; ++d)
            text += d < digits ? kAlphabet[group >> (18 - 6 * d) & 63] : '=';
    }
    return text;
}

}  // namespace quarnex
