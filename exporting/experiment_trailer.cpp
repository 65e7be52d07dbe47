// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/experiment_trailer.h"

namespace quarnex {

std::string ExperimentTrailer(std::uint64_t experimentLength) {
    std::string trailer(kTrailerMagic);
    // Lowest byte first on any machine: 300 is written as 44, 1 and six zeros.
    for (int i = 0; i < 8; ++i, experimentLength >>= 8)
        trailer += static_cast<char>(experimentLength & 0xFF);
    return trailer;
}

std::optional<std::uint64_t> TrailerLength(std::string_view tail) {
    if (tail.size() != kTrailerSize || tail.substr(0, kTrailerMagic.size()) != kTrailerMagic)
        return std::nullopt;
    std::uint64_t length = 0;
    // Goes from the last byte down to the first after the magic, so the highest enters first;
    // unsigned char prevents sign extension.
    for (size_t i = kTrailerSize; i > kTrailerMagic.size(); --i)
        length = (length << 8) | static_cast<unsigned char>(tail[i - 1]);
    return length;
}

}  // namespace quarnex
