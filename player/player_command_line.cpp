// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/player_command_line.h"

#include "product/product_settings.h"
#include "qt/command_line.h"

namespace quarnex {

// Lets CommandLine handle the options first and passes on any exit code it returns; an empty
// result tells the caller to start the player.
std::optional<int> ReadPlayerCommandLine(int argc, char** argv, std::ostream& out,
                                         std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The player of Quarnex Optics Lab: shows the experiment appended to its own file.\n"
        "The editor raybench makes stand-alone experiment programs from it.");
    CommandLine commandLine(parser, {"quarnex", product::kRelease, {}, {}, true});
    if (const std::optional<int> exitCode = commandLine.Read(ArgumentsOf(argc, argv), out, err))
        return exitCode;
    // Options are already consumed here, so whatever remains is a stray argument: the player takes
    // no file name.
    if (!parser.positionalArguments().isEmpty())
        return commandLine.UsageError("Too many arguments.", err);
    return std::nullopt;
}

}  // namespace quarnex
