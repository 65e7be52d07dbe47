// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace quarnex {

// `qvrtool page FILE -o OUT.html [--template PATH]`: writes the web page of the
// experiment file, the same bytes as the editor's "生成网页" for it. `pageTemplate`
// is the template's path, nothing when none was found. A file the reader refuses
// is reported as `check` reports it; then a missing template, and what the page
// writer refused, with the failing file on a second line. Returns 0, or 1.
int RunPage(const std::string& fileName, const std::string& outPath,
            const std::optional<std::string>& pageTemplate, std::ostream& err);

}  // namespace quarnex
