// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "engine/run.h"

namespace quarnex {

// `qvrtool render FILE -o OUT.png|OUT.svg [--no-run] [--angles]`: repaints the
// experiment as the work area shows it and, unless `run` is false, runs it over
// the picture with `options` (--angles: the angles at every hit). The output
// format follows the extension; the PNG is the 800 by 600 bitmap itself. Needs a
// QGuiApplication. Returns 0, or 1 with the reason on `err`.
int RunRender(const std::string& fileName, const std::string& outPath, bool run, std::ostream& err,
              RunOptions options = {});

}  // namespace quarnex
