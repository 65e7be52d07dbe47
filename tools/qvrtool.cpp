// qvrtool: what the windows show, for scripts and CI.
#include <iostream>
#include <string>

#include "tools/check_command.h"
#include "tools/trace_command.h"

namespace {

constexpr char kUsage[] =
    "usage: qvrtool check FILE.qvr\n"
    "       qvrtool trace FILE.qvr\n"
    "  check   read an experiment file; print its counts, origin, scale and\n"
    "          description as JSON (exit 0), or the reader's message (exit 1)\n"
    "  trace   run the experiment; print every light ray's path as JSON (exit 0),\n"
    "          or the reader's message (exit 1)\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc == 3) return quarnex::RunCheck(argv[2], std::cout, std::cerr);
    if (command == "trace" && argc == 3) return quarnex::RunTrace(argv[2], std::cout, std::cerr);
    std::cerr << kUsage;
    return 2;
}
