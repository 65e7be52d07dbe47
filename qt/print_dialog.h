// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's print dialog.
#pragma once

#include <string>

class QPrinter;
class QWidget;

namespace quarnex {

// Lets the user choose a printer, or a PDF file, and its pages for `printer`;
// false when cancelled. A page of the dialog captioned `option` (UTF-8) holds a
// check box of that caption, started and left in `optionOn`.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, const std::string& option, bool& optionOn);

}  // namespace quarnex
