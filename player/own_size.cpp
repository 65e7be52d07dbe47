// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/own_size.h"

#include <cstring>

namespace quarnex {
namespace {

struct OwnSizeSlot {
    char marker[kOwnSizeMarkerLength];
    unsigned char size[8];
};

// Read through a volatile reference: the stamp changes the bytes in the file, so
// the compiler must not fold the initial zeros into the code.
[[gnu::used]] volatile const OwnSizeSlot slot = {{'Q', 'V', 'R', '-', 'P', 'L', 'A', 'Y', 'E', 'R',
                                                  '-', 'O', 'W', 'N', '-', 'S', 'I', 'Z', 'E', ':'},
                                                 {0, 0, 0, 0, 0, 0, 0, 0}};

}  // namespace

std::uint64_t PlayerOwnSize() {
    static_assert(sizeof(slot.marker) == kOwnSizeMarkerLength);
    std::uint64_t size = 0;
    for (int i = 7; i >= 0; --i) size = (size << 8) | slot.size[i];
    return size;
}

}  // namespace quarnex
