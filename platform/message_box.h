// The program's plain message boxes.
#pragma once

#include <string>

class QWidget;

namespace quarnex {

// A message with an OK button, captioned with the application's title. `text` is
// UTF-8.
void ShowMessage(QWidget* parent, const std::string& text);

}  // namespace quarnex
