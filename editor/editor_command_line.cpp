// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_command_line.h"

#include "product/product_settings.h"
#include "qt/command_line.h"

namespace quarnex {

// Turns the arguments into either an exit code or the file to open. commandLine.Read goes first
// and may end the start with its own code; after that more than one positional argument is a usage
// error.
EditorStart ReadEditorCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The experiment editor of Quarnex Optics Lab: place glass blocks, prisms, lenses,\n"
        "mirrors and light rays on a work area and trace every ray through them.");
    parser.addPositionalArgument("FILE", "An experiment file (.qvr) to open.", "[FILE]");
    CommandLine commandLine(parser, {"raybench", product::kRelease, {}, {}, true});
    if (const std::optional<int> exitCode = commandLine.Read(ArgumentsOf(argc, argv), out, err))
        return {exitCode, {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return {commandLine.UsageError("Too many arguments.", err), {}};
    // No exit code means the editor goes on: with "a.qvr" the file is that name's bytes, with no
    // argument it is empty.
    return {std::nullopt, files.isEmpty() ? std::string() : Bytes(files.first())};
}

}  // namespace quarnex
