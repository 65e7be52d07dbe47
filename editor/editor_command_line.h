// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line: raybench [options] [FILE], read after QApplication has
// taken Qt's own options (-platform, -style, ...) out of argv.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace quarnex {

struct EditorStart {
    std::optional<int> exitCode;  // set when the editor ends at once: help, version, a mistake
    std::string file;             // the experiment to open, as its bytes; empty: none
};

EditorStart ReadEditorCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace quarnex
