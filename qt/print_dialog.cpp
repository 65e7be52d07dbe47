// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print_dialog.h"

#include <QPrintDialog>

namespace quarnex {

bool RunPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace quarnex
