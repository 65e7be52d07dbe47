// SPDX-License-Identifier: GPL-3.0-or-later
// Writes tables.cpp, GB18030's mapping as the C library's iconv decodes it, so that
// every build, in the browser too, reads and writes the file's text the same way.
// Build the target generate_gb18030_tables, run it with the output path and
// clang-format the output (see platform/CMakeLists.txt); the codec test checks the
// tables against iconv on every sequence.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gb18030/tables.h"

namespace {

using quarnex::gb18030::FourByteIndex;
using quarnex::gb18030::kFourByteCodes;
using quarnex::gb18030::kTwoByteCodes;
using quarnex::gb18030::TwoByteIndex;

// The one character that iconv decodes `bytes` to, or none.
std::int64_t Decoded(iconv_t cd, const std::string& bytes) {
    // Resets the converter, so that a sequence that failed before cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    // Room for four characters lets a sequence that decodes to more than one be noticed and turned
    // down below, instead of failing for lack of space.
    std::uint32_t out[4];
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    // Input left over means the bytes were not taken as a whole, which counts as no character.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft)
        return -1;
    if (sizeof out - outLeft != 4) return -1;
    return out[0];
}

}  // namespace

// Asks iconv for every two-byte and four-byte sequence first, then writes the results as C++
// source. A sequence that breaks the tables' assumptions ends the program with an exception.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_gb18030_tables OUTPUT.cpp\n");
        return 2;
    }
    // Naming the byte order keeps iconv from putting a byte order mark before the character, which
    // would upset the four-byte length check in Decoded.
    iconv_t cd = iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GB18030 in iconv");

    std::vector<std::uint32_t> two(kTwoByteCodes, 0);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::int64_t cp =
                Decoded(cd, {static_cast<char>(lead), static_cast<char>(trail)});
            // A sequence that does not decode keeps its 0, which stops the program when the table
            // is written.
            if (cp > 0) two[TwoByteIndex(lead, trail)] = static_cast<std::uint32_t>(cp);
        }

    struct Run {
        std::uint32_t firstIndex, firstCodePoint, length;
    };
    std::vector<Run> runs;
    // Going up by index leaves the runs sorted by firstIndex, as the codec's binary search
    // requires.
    for (std::uint32_t index = 0; index < kFourByteCodes; ++index) {
        const char bytes[4] = {
            static_cast<char>(0x81 + index / 12600), static_cast<char>(0x30 + index / 1260 % 10),
            static_cast<char>(0x81 + index / 10 % 126), static_cast<char>(0x30 + index % 10)};
        // Checks that FourByteIndex undoes the byte formula above, since the codec decodes with
        // the one and encodes with the other.
        if (FourByteIndex(reinterpret_cast<const unsigned char*>(bytes)) != index)
            throw std::logic_error("four-byte index");
        const std::int64_t cp = Decoded(cd, std::string(bytes, 4));
        // A skipped index also ends the current run, because the next index no longer follows on
        // from it.
        if (cp < 0) continue;
        Run* last = runs.empty() ? nullptr : &runs.back();
        // A run grows only while index and code point both go up by one. After {100, 0x500, 3},
        // index 103 with 0x503 makes the length 4, but with 0x504 it starts a new run {103, 0x504,
        // 1}.
        if (last && last->firstIndex + last->length == index &&
            last->firstCodePoint + last->length == cp)
            ++last->length;
        else
            runs.push_back({index, static_cast<std::uint32_t>(cp), 1});
    }
    iconv_close(cd);

    std::ofstream out(argv[1], std::ios::binary);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// Written by generate_tables.cpp from the C library's GB18030 decoder; do not\n"
           "// edit.\n"
           "#include \"platform/gb18030/tables.h\"\n\n"
           "namespace quarnex::gb18030 {\n\n"
           "const std::uint16_t kTwoByte[kTwoByteCodes] = {\n";
    std::vector<std::size_t> astral;
    for (std::size_t i = 0; i < two.size(); ++i) {
        if (two[i] == 0) throw std::logic_error("a two-byte code iconv does not decode");
        // Code points above 0xFFFF do not fit the 16-bit table: they are written as 0 there, and
        // their indexes are kept for the kTwoByteAstral table.
        if (two[i] > 0xFFFF) astral.push_back(i);
        out << (i % 10 == 0 ? "    " : " ") << (two[i] > 0xFFFF ? 0 : two[i]) << ","
            << (i % 10 == 9 ? "\n" : "");
    }
    out << "\n};\n\nconst TwoByteAstral kTwoByteAstral[] = {\n";
    for (const std::size_t i : astral) out << "    {" << i << ", " << two[i] << "},\n";
    out << "};\nconst std::size_t kTwoByteAstralCount = " << astral.size()
        << ";\n\nconst FourByteRun kFourByteRuns[] = {\n";
    for (const Run& r : runs)
        out << "    {" << r.firstIndex << ", " << r.firstCodePoint << ", " << r.length << "},\n";
    out << "};\nconst std::size_t kFourByteRunCount = " << runs.size()
        << ";\n\n}  // namespace quarnex::gb18030\n";
    // The count goes to the error stream as a message for whoever runs the generator; the tables
    // themselves go to the output file.
    std::fprintf(stderr, "%zu four-byte runs\n", runs.size());
    return 0;
}
