// The program's plain message boxes and its questions.
#pragma once

#include <string>

class QWidget;

namespace quarnex {

// A message with an OK button, captioned with the application's title. `text` is
// UTF-8.
void ShowMessage(QWidget* parent, const std::string& text);

// The buttons a question offers, and the one the user chose (Escape or closing
// the box counts as Cancel).
enum class QuestionButtons { kYesNoCancel, kOkCancel };
enum class Answer { kYes, kNo, kOk, kCancel };

// A question captioned "?", without an icon. `text` is UTF-8.
Answer AskQuestion(QWidget* parent, const std::string& text, QuestionButtons buttons);

}  // namespace quarnex
