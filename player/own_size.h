// SPDX-License-Identifier: GPL-3.0-or-later
// The size of the player's own program file before an experiment was appended.
//
// After linking, the build writes the file's size into a slot of the binary (see
// stamp_own_size.cpp). A generated program that ends in a trailer
// (experiment_trailer.h) says itself where its experiment begins; one made without
// a trailer, the player file followed by the experiment file's bytes alone, holds
// its experiment from this size on.
#pragma once

#include <cstdint>

namespace quarnex {

// The slot: a fixed marker the stamp looks for, then the size, little-endian.
inline constexpr char kOwnSizeMarker[] = "QVR-PLAYER-OWN-SIZE:";
inline constexpr int kOwnSizeMarkerLength = sizeof(kOwnSizeMarker) - 1;

// 0 in a binary that was never stamped.
std::uint64_t PlayerOwnSize();

}  // namespace quarnex
