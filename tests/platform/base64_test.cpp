// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnex {
namespace {

// The bytes of a literal, zero bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

TEST(Base64Test, StandardTestVectors) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        // RFC 4648, section 10.
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Bytes above 127 and zero bytes, for every length of the last group.
        {"\xff", "/w=="},
        {"\xff\xff", "//8="},
        {"\xff\xfe\xfd", "//79"},
        {Bytes("\0"), "AA=="},
        {Bytes("\0\0\0"), "AAAA"},
        // GB18030 text: "光的折射".
        {"\xb9\xe2\xb5\xc4\xd5\xdb\xc9\xe4", "ueK1xNXbyeQ="},
        // Every digit of the alphabet once, in order.
        {Bytes("\x00\x10\x83\x10\x51\x87\x20\x92\x8b\x30\xd3\x8f\x41\x14\x93\x51"
               "\x55\x97\x61\x96\x9b\x71\xd7\x9f\x82\x18\xa3\x92\x59\xa7\xa2\x9a"
               "\xab\xb2\xdb\xaf\xc3\x1c\xb3\xd3\x5d\xb7\xe3\x9e\xbb\xf3\xdf\xbf"),
         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64(c.bytes), c.text);
    }
}

TEST(Base64Test, LongInputIsOneLine) {
    const std::string text = Base64(std::string(1000, 'x'));
    EXPECT_EQ(text.size(), 1336u);  // 333 full groups and one of a single byte
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "eA==");
}

}  // namespace
}  // namespace quarnex
