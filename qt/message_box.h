// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plain message boxes and its questions. Every box is at least wide
// enough for a title bar to show its whole caption.
#pragma once

#include <string>

class QWidget;

namespace quarnex {

// A message with an OK button, captioned with the application's title. `detail`,
// when not empty, stands under the message and says more (where a file is wrong).
// Both are UTF-8.
void ShowMessage(QWidget* parent, const std::string& text, const std::string& detail = {});

// The buttons a question offers, and the one the user chose (Escape or closing
// the box counts as Cancel).
enum class QuestionButtons { kYesNoCancel, kOkCancel };
enum class Answer { kYes, kNo, kOk, kCancel };

// A question captioned "?", without an icon. `text` is UTF-8.
Answer AskQuestion(QWidget* parent, const std::string& text, QuestionButtons buttons);

}  // namespace quarnex
