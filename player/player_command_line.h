// SPDX-License-Identifier: GPL-3.0-or-later
// The player's command line: quarnex [options], read after QApplication has taken
// Qt's own options (-platform, -style, ...) out of argv. Every generated program is
// the player, so it reads the same; pupils start those without arguments.
#pragma once

#include <iosfwd>
#include <optional>

namespace quarnex {

// The exit code when the player ends at once (help, version, a mistake); nothing
// when it goes on to show its experiment.
std::optional<int> ReadPlayerCommandLine(int argc, char** argv, std::ostream& out,
                                         std::ostream& err);

}  // namespace quarnex
