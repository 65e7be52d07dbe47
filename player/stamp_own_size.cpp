// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes a player binary's own file size into its size slot.
//
// usage: stamp_own_size PLAYER
// The marker must occur exactly once in the file; the size is the file's length.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "player/own_size.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stamp_own_size PLAYER\n";
        return 2;
    }
    std::fstream file(argv[1], std::ios::in | std::ios::out | std::ios::binary);
    if (!file) {
        std::cerr << "stamp_own_size: cannot open " << argv[1] << '\n';
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    const std::string marker(quarnex::kOwnSizeMarker, quarnex::kOwnSizeMarkerLength);
    const size_t at = bytes.find(marker);
    if (at == std::string::npos || bytes.find(marker, at + 1) != std::string::npos) {
        std::cerr << "stamp_own_size: the size slot must occur once in " << argv[1] << '\n';
        return 1;
    }
    std::uint64_t size = bytes.size();
    char little[8];
    for (char& b : little) b = static_cast<char>(size & 0xFF), size >>= 8;
    file.clear();
    file.seekp(static_cast<std::streamoff>(at + marker.size()));
    file.write(little, sizeof little);
    return file.good() ? 0 : 1;
}
