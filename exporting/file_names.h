// SPDX-License-Identifier: GPL-3.0-or-later
// The file names the editor's commands use: the experiment suffix, the player file
// that generation copies, the web page template and the help page.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quarnex {

// The player program file that every generated executable starts with.
inline constexpr char kPlayerFileName[] = "quarnex.pan";
// The page template that every generated web page is made from.
inline constexpr char kPageTemplateFileName[] = "quarnex-page.html";
// The help pages: the Chinese one and the English one.
inline constexpr char kHelpFileName[] = "index.htm";
inline constexpr char kEnglishHelpFileName[] = "index.en.htm";

// A name chosen for saving an experiment: unchanged when it ends in exactly "qvr"
// (the character before is not looked at), else with ".qvr" appended.
std::string WithExperimentSuffix(const std::string& name);

// Whether a file dropped on the window is taken as an experiment: its name ends in
// ".qvr" in any case.
bool IsExperimentFileName(const std::string& name);

// The player file: in `startDir` when it is there, else beside the editor's
// executable in `programDir` (the build tree), else in lib/quarnex of the installed
// layout, where it is the program's data and not a command; else the `startDir` path
// (whose copy then fails).
std::string PlayerFilePath(const std::string& startDir, const std::string& programDir);

// The page template: in `startDir` when it is there, as the player file, else beside
// the program in `programDir` (the build tree), else in share/quarnex of the
// installed layout; nothing when none of them holds it.
std::optional<std::string> PageTemplatePath(const std::string& startDir,
                                            const std::string& programDir);

// The help page's file name for an interface language given as a locale name
// ("zh_CN", "zh-TW", "en_US", "C"): the Chinese page for any Chinese, the English
// page for every other language.
std::string HelpFileName(const std::string& language);

// The help page for `language` (HelpFileName): the build tree's copy in help/ beside
// the program in `programDir` when it is there, else the first of `dataFolders` (the
// system's data folders, the user's own first, as QStandardPaths gives them) that
// holds it in quarnex/help; nothing when none does. The working directory is not
// looked at.
std::optional<std::string> HelpPagePath(const std::string& programDir,
                                        const std::vector<std::string>& dataFolders,
                                        const std::string& language);

}  // namespace quarnex
