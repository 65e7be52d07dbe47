// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's print dialog.
#pragma once

class QPrinter;
class QWidget;

namespace quarnex {

// Lets the user choose a printer, or a PDF file, and its pages for `printer`;
// false when cancelled.
bool RunPrintDialog(QWidget* parent, QPrinter& printer);

}  // namespace quarnex
