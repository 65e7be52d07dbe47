// SPDX-License-Identifier: GPL-3.0-or-later
// qvrtool: what the windows show, for scripts and CI.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "exporting/file_names.h"
#include "platform/files.h"
#include "product/product_settings.h"
#include "qt/command_line.h"
#include "tools/check_command.h"
#include "tools/page_command.h"
#include "tools/render_command.h"
#include "tools/trace_command.h"

namespace {

// Reads the command line, picks one of four commands and returns its result as the exit code. The
// first argument decides which options the parser knows, so it is read before parsing and compared
// with the parsed arguments afterwards. Check and trace run directly, while render and page go
// through helpers that set up the Qt application they need. Whatever fits no command ends in the
// usage error.
constexpr char kUsage[] =
    "usage: qvrtool check FILE.qvr\n"
    "       qvrtool trace FILE.qvr\n"
    "       qvrtool render FILE.qvr -o OUT.png|OUT.svg [--no-run] [--angles]\n"
    "       qvrtool page FILE.qvr -o OUT.html [--template PATH]\n"
    "  check   read an experiment file; print its counts, origin, scale and\n"
    "          description as JSON (exit 0)\n"
    "  trace   run the experiment; print every light ray's path as JSON (exit 0)\n"
    "  render  draw the work area as the editor shows it after pressing the run\n"
    "          button (without the run: --no-run) into an 800x600 PNG or an SVG;\n"
    "          --angles labels every hit with its angles, as 显示角度 does\n"
    "  page    write the experiment's web page, as the editor's 生成网页 writes it,\n"
    "          from the template quarnex-page.html in the current folder, beside\n"
    "          qvrtool or in ../share/quarnex (another one: --template)\n"
    "A refused file: the reader's message on the first line of standard error,\n"
    "the line of the file and what it should hold on the second (exit 1).\n";

// What --help adds to the usage.
constexpr char kOptions[] =
    "Every command also takes:\n"
    "  -h, --help     print this help on standard output (exit 0)\n"
    "  -v, --version  print qvrtool's version on standard output (exit 0)\n"
    "A command line qvrtool cannot follow: the usage on standard error (exit 2).\n";

// The descriptions are empty because the help text is written out in kUsage and kOptions. An
// option with a value name, such as OUT, takes a value; the others are plain flags.
const QCommandLineOption kOutput("o", "", "OUT");
const QCommandLineOption kNoRun("no-run", "");
const QCommandLineOption kAngles("angles", "");
const QCommandLineOption kTemplate("template", "", "PATH");

// The options each command takes besides -h and -v, anywhere after the command.
QList<QCommandLineOption> OptionsOf(const QString& command) {
    // An option not listed for the command is unknown to the parser, so `check` does not accept
    // --angles.
    if (command == "render") return {kOutput, kNoRun, kAngles};
    if (command == "page") return {kOutput, kTemplate};
    return {};
}

int Render(int argc, char** argv, const std::string& file, const QCommandLineParser& parser) {
    quarnex::RunOptions options;
    // This has to be set before the application object exists, because its constructor picks the
    // platform plugin. A platform chosen by the caller is kept.
    options.angleLabels = parser.isSet(kAngles);
    // Drawing text needs a GUI application; it never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The flag says what to leave out and the parameter says what to do, hence the negation.
    return quarnex::RunRender(file, quarnex::Bytes(parser.value(kOutput)), !parser.isSet(kNoRun),
                              std::cerr, options);
}

// With --template the path is taken as given and no search takes place. Otherwise the result may
// stay empty, which RunPage reports after it has checked the experiment.
int Page(int argc, char** argv, const std::string& file, const QCommandLineParser& parser) {
    std::optional<std::string> pageTemplate;
    if (parser.isSet(kTemplate)) {
        pageTemplate = quarnex::Bytes(parser.value(kTemplate));
    } else {
        // The program's own folder, as the editor finds it.
        QCoreApplication app(argc, argv);
        // applicationDirPath() needs a living application object, so one exists for the length of
        // this block. No GUI application is needed, as nothing is drawn here.
        pageTemplate = quarnex::PageTemplatePath(
            std::filesystem::current_path().string(),
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    }
    return quarnex::RunPage(file, quarnex::Bytes(parser.value(kOutput)), pageTemplate, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before anything is written: with the signal ignored, a write past the limit fails with
    // an error that the command can report, instead of ending the process.
    quarnex::IgnoreFileSizeSignal();
    const QStringList arguments = quarnex::ArgumentsOf(argc, argv);
    // Gives an empty string when there is no argument, and OptionsOf then returns no options.
    const QString command = arguments.value(1);
    QCommandLineParser parser;
    parser.addOptions(OptionsOf(command));
    quarnex::CommandLine commandLine(
        parser, {"qvrtool", quarnex::product::kRelease, std::string(kUsage) + kOptions, kUsage});
    // A value means that the command line has been dealt with, as for --help or --version, and no
    // command may run.
    if (const std::optional<int> exitCode = commandLine.Read(arguments, std::cout, std::cerr))
        return *exitCode;
    // The command, then FILE.
    const QStringList positional = parser.positionalArguments();
    // Exactly the command and one FILE. The comparison makes sure that the word used to choose the
    // options is the one parsed as the command.
    const bool oneFile = positional.size() == 2 && positional.first() == command;
    const std::string file = oneFile ? quarnex::Bytes(positional.last()) : std::string();
    if (oneFile && command == "check") return quarnex::RunCheck(file, std::cout, std::cerr);
    if (oneFile && command == "trace") return quarnex::RunTrace(file, std::cout, std::cerr);
    // The parser does not insist on -o, so a missing or empty output is caught here. `render
    // a.qvr` without -o falls through to the usage error.
    const bool fileAndOutput = !file.empty() && !parser.value(kOutput).isEmpty();
    if (fileAndOutput && command == "render") return Render(argc, argv, file, parser);
    if (fileAndOutput && command == "page") return Page(argc, argv, file, parser);
    // Reached by a missing or unknown command, a missing or extra FILE, and render or page without
    // an output.
    return commandLine.UsageError({}, std::cerr);
}
