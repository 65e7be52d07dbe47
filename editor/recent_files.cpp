// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/recent_files.h"

#include <algorithm>

namespace quarnex {

// Removing before inserting keeps one entry per path: a, b, c with b becomes b, a, c. A ninth name
// falls off the end.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
    list = WithoutRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentFiles) list.resize(kMaxRecentFiles);
    return list;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path) {
    // Compares exact text, so another spelling of the same path stays.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

}  // namespace quarnex
