// qvrtool: what the windows show, for scripts and CI.
#include <QFile>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "editor/file_names.h"
#include "platform/files.h"
#include "tools/check_command.h"
#include "tools/page_command.h"
#include "tools/render_command.h"
#include "tools/trace_command.h"

namespace {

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

// Parses "render FILE -o OUT [--no-run] [--angles]" in any order after FILE.
int Render(int argc, char** argv) {
    std::string file, out;
    bool run = true;
    quarnex::RunOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-run")
            run = false;
        else if (arg == "--angles")
            options.angleLabels = true;
        else if (arg == "-o" && i + 1 < argc)
            out = argv[++i];
        else if (file.empty())
            file = arg;
        else
            return -1;
    }
    if (file.empty() || out.empty()) return -1;
    // Drawing text needs a GUI application; it never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return quarnex::RunRender(file, out, run, std::cerr, options);
}

// Parses "page FILE -o OUT [--template PATH]" in any order after FILE.
int Page(int argc, char** argv) {
    std::string file, out;
    std::optional<std::string> pageTemplate;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--template" && i + 1 < argc)
            pageTemplate = argv[++i];
        else if (file.empty())
            file = arg;
        else
            return -1;
    }
    if (file.empty() || out.empty()) return -1;
    if (!pageTemplate) {
        // The program's own folder, as the editor finds it.
        QCoreApplication app(argc, argv);
        pageTemplate = quarnex::PageTemplatePath(
            std::filesystem::current_path().string(),
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    }
    return quarnex::RunPage(file, out, pageTemplate, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    quarnex::IgnoreFileSizeSignal();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc == 3) return quarnex::RunCheck(argv[2], std::cout, std::cerr);
    if (command == "trace" && argc == 3) return quarnex::RunTrace(argv[2], std::cout, std::cerr);
    if (command == "render") {
        const int rc = Render(argc, argv);
        if (rc >= 0) return rc;
    }
    if (command == "page") {
        const int rc = Page(argc, argv);
        if (rc >= 0) return rc;
    }
    std::cerr << kUsage;
    return 2;
}
