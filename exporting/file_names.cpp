// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporting/file_names.h"

#include <cctype>
#include <filesystem>
#include <initializer_list>

namespace quarnex {
namespace {

namespace fs = std::filesystem;

// The first of `candidates` that is a file.
std::optional<std::string> FirstFile(std::initializer_list<fs::path> candidates) {
    std::error_code error;
    // The error-code overload returns false for a path that cannot be examined, so the search
    // moves on to the next candidate instead of throwing.
    for (const fs::path& p : candidates)
        if (fs::is_regular_file(p, error)) return p.string();
    return std::nullopt;
}

// The first of `candidates` that is a file, else the first one.
std::string FirstExisting(std::initializer_list<fs::path> candidates) {
    // The list must not be empty: the fallback argument reads its first element even when a file
    // was found.
    return FirstFile(candidates).value_or(candidates.begin()->string());
}

}  // namespace

std::string WithExperimentSuffix(const std::string& name) {
    // The size test comes first because size() - 3 would wrap around on a shorter name and compare
    // would throw. The match is case-sensitive: "a.QVR" becomes "a.QVR.qvr".
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "qvr") == 0) return name;
    return name + ".qvr";
}

bool IsExperimentFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    // tolower is defined only for unsigned char values and EOF, while bytes of a non-ASCII name
    // can be negative as plain char.
    for (char& ch : suffix) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return suffix == ".qvr";
}

std::string PlayerFilePath(const std::string& startDir, const std::string& programDir) {
    const fs::path program(programDir);
    return FirstExisting({fs::path(startDir) / kPlayerFileName, program / kPlayerFileName,
                          program / ".." / "lib" / "quarnex" / kPlayerFileName});
}

std::optional<std::string> PageTemplatePath(const std::string& startDir,
                                            const std::string& programDir) {
    const fs::path program(programDir);
    return FirstFile({fs::path(startDir) / kPageTemplateFileName, program / kPageTemplateFileName,
                      program / ".." / "share" / "quarnex" / kPageTemplateFileName});
}

std::string HelpFileName(const std::string& language) {
    // A match on "zh" proves at least two characters, so once the size is known not to be 2,
    // language[2] exists. A longer code such as "zho" fails the separator test and gets the
    // English page.
    const bool chinese = language.compare(0, 2, "zh") == 0 &&
                         (language.size() == 2 || language[2] == '_' || language[2] == '-');
    return chinese ? kHelpFileName : kEnglishHelpFileName;
}

std::optional<std::string> HelpPagePath(const std::string& programDir,
                                        const std::vector<std::string>& dataFolders,
                                        const std::string& language) {
    const std::string page = HelpFileName(language);
    if (auto built = FirstFile({fs::path(programDir) / "help" / page})) return built;
    // Folder order decides: the first one holding the page ends the search.
    for (const std::string& folder : dataFolders)
        if (auto installed = FirstFile({fs::path(folder) / "quarnex" / "help" / page}))
            return installed;
    return std::nullopt;
}

}  // namespace quarnex
