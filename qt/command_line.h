// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command lines, read with QCommandLineParser: the options every
// program takes (-h/--help, -v/--version), and mistakes answered with the usage on
// standard error. Command-line texts are English and not translated.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>
#include <string>

namespace quarnex {

// The exit code of a command line the program cannot follow.
inline constexpr int kUsageError = 2;

// argv for the parser, the program's name first, one character a byte (Latin-1):
// options are ASCII and read the same, and a file name that is not valid UTF-8
// comes back byte for byte through Bytes().
QStringList ArgumentsOf(int argc, char** argv);
std::string Bytes(const QString& argument);

// A window program's --help and --version print and end before any window opens:
// when the arguments ask for one of them, the program is put on Qt's offscreen
// platform, unless a platform is chosen, so that they work without a display. Call
// it before QApplication is made.
void PrintWithoutADisplay(int argc, char** argv);

struct ProgramUsage {
    const char* name;     // the first word of --version and of every complaint
    const char* version;  // the release
    std::string help;     // what --help prints; empty: the parser's help text
    std::string usage;    // what follows a complaint; empty: the parser's help text
    // A window program's --help-all adds the options Qt reads itself (-platform,
    // -style, ...), which QApplication has taken out of argv before the parser reads it.
    bool windowProgram = false;
};

class CommandLine {
  public:
    // Adds the help and version options to `parser`, which holds the program's own.
    CommandLine(QCommandLineParser& parser, ProgramUsage program);

    // Reads `arguments` (from ArgumentsOf). Returns the exit code when the program
    // ends here: 0 once --help or --version is printed on `out`, kUsageError once a
    // mistake is. Returns nothing when the program goes on with what the parser read.
    std::optional<int> Read(const QStringList& arguments, std::ostream& out, std::ostream& err);

    // Prints "NAME: complaint" (when there is one) and the usage on `err`; returns
    // kUsageError.
    int UsageError(const QString& complaint, std::ostream& err) const;

  private:
    QCommandLineParser& parser_;
    ProgramUsage program_;
};

}  // namespace quarnex
