// SPDX-License-Identifier: GPL-3.0-or-later
// The program's open and save file dialogs.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace quarnex {

// What a file dialog offers. `filter` is one or more "description|pattern" pairs,
// as in "Quarnex Optics Lab|*.qvr" or "PNG|*.png|SVG|*.svg"; `defaultSuffix`
// (without the dot) is appended to a typed name that has none, and may be empty.
// With several pairs the suffix follows the chosen pattern ("*.svg": "svg"). An empty `title`
// leaves the dialog its usual caption ("打开", "另存为").
struct FileDialogSpec {
    std::string name;  // the dialog's object name
    std::string filter;
    std::string defaultSuffix;
    std::string title;  // UTF-8
    // A check box under the file list, captioned `option` (UTF-8), that starts as
    // *optionOn says and leaves its state there; none without optionOn.
    std::string option{};
    bool* optionOn = nullptr;
    // A list of choices beside it, captioned `choiceCaption` (UTF-8), that starts at
    // *choice and leaves the one chosen there; none without choice.
    std::string choiceCaption{};
    std::vector<std::string> choices{};
    int* choice = nullptr;
};

// The chosen file's path in the system's encoding, or nothing when cancelled.
// The save dialog does not ask about existing files: the commands ask themselves.
std::optional<std::string> RunOpenDialog(QWidget* parent, const FileDialogSpec& spec);
std::optional<std::string> RunSaveDialog(QWidget* parent, const FileDialogSpec& spec);

}  // namespace quarnex
