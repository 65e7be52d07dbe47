// The size of the player's own program file before an experiment was appended.
//
// A generated executable is the player file followed by the experiment file's
// bytes. After linking, the build writes the file's size into a slot of the
// binary (see stamp_own_size.cpp), so the player knows where its experiment begins.
#pragma once

#include <cstdint>

namespace quarnex {

// The slot: a fixed marker the stamp looks for, then the size, little-endian.
inline constexpr char kOwnSizeMarker[] = "QVR-PLAYER-OWN-SIZE:";
inline constexpr int kOwnSizeMarkerLength = sizeof(kOwnSizeMarker) - 1;

// 0 in a binary that was never stamped.
std::uint64_t PlayerOwnSize();

}  // namespace quarnex
