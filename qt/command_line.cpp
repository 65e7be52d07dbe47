// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/command_line.h"

#include <cstring>
#include <ostream>
#include <utility>

namespace quarnex {
namespace {

constexpr char kHelpOption[] = "help";
constexpr char kHelpAllOption[] = "help-all";
constexpr char kVersionOption[] = "version";

}  // namespace

void PrintWithoutADisplay(int argc, char** argv) {
    // The parser's spellings of the options that only print; "--" ends the options.
    constexpr const char* kPrinting[] = {"-h", "--help", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : kPrinting) {
            if (std::strcmp(argv[i], option) == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLatin1(argv[i]));
    return arguments;
}

std::string Bytes(const QString& argument) {
    return argument.toLatin1().toStdString();
}

CommandLine::CommandLine(QCommandLineParser& parser, ProgramUsage program)
    : parser_(parser), program_(std::move(program)) {
    if (program_.windowProgram)
        parser_.addHelpOption();  // -h, --help and --help-all
    else
        parser_.addOption({{"h", kHelpOption}, "Displays help on commandline options."});
    parser_.addVersionOption();
}

std::optional<int> CommandLine::Read(const QStringList& arguments, std::ostream& out,
                                     std::ostream& err) {
    // The parser names an unknown option as it was given, so its complaint holds
    // the argument's bytes like the arguments themselves.
    if (!parser_.parse(arguments)) return UsageError(parser_.errorText(), err);
    if (parser_.isSet(kVersionOption)) {
        out << program_.name << ' ' << program_.version << '\n';
        return 0;
    }
    // Qt alone knows its own options' help: it prints it and ends the program (exit 0).
    if (program_.windowProgram && parser_.isSet(kHelpAllOption)) parser_.process(arguments);
    if (parser_.isSet(kHelpOption)) {
        out << (program_.help.empty() ? parser_.helpText().toStdString() : program_.help);
        return 0;
    }
    return std::nullopt;
}

int CommandLine::UsageError(const QString& complaint, std::ostream& err) const {
    if (!complaint.isEmpty()) err << program_.name << ": " << Bytes(complaint) << '\n';
    err << (program_.usage.empty() ? parser_.helpText().toStdString() : program_.usage);
    return kUsageError;
}

}  // namespace quarnex
