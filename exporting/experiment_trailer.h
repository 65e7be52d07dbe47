// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a generated program. After the player file and the experiment file's
// bytes comes a trailer: a fixed magic, then the experiment's length in bytes, 8
// bytes little-endian. The player finds its experiment from the end of its own file,
// so the player file may be stripped, or change its size in any other way, after
// the build wrote its own size into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnex {

// The NUL and the 0xFF byte never occur in an experiment file (GB18030 text without
// NUL), so the end of a program without a trailer is never taken for one.
inline constexpr std::string_view kTrailerMagic{"\0QVR-EXPERIMENT\xff", 16};
inline constexpr std::uint64_t kTrailerSize = kTrailerMagic.size() + 8;

// The trailer that follows an experiment of `experimentLength` bytes.
std::string ExperimentTrailer(std::uint64_t experimentLength);

// The experiment length that the trailer `tail` (the last kTrailerSize bytes of a
// program) records; nothing when `tail` is no trailer.
std::optional<std::uint64_t> TrailerLength(std::string_view tail);

}  // namespace quarnex
