// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of an experiment: the work area's picture across the page's
// width, the experiment's description below it.
#pragma once

#include <QImage>
#include <QString>

class QPrinter;

namespace quarnex {

// Prints one page on `printer`; false when the printer cannot be started (a PDF
// file that cannot be written, a printer that is gone).
bool PrintExperimentPage(QPrinter& printer, const QImage& picture, const QString& description);

}  // namespace quarnex
