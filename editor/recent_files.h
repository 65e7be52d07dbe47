// SPDX-License-Identifier: GPL-3.0-or-later
// The list of "最近的文件": the experiments last opened or saved, newest first.
#pragma once

#include <string>
#include <vector>

namespace quarnex {

inline constexpr std::size_t kMaxRecentFiles = 8;

// `list` with `path` first, its older place in the list dropped, and no more than
// kMaxRecentFiles names.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);

// `list` without `path`.
std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path);

}  // namespace quarnex
