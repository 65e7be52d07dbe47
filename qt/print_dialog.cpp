// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print_dialog.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QVBoxLayout>

namespace quarnex {

// Puts a check box on an extra page of the dialog and copies its state back only on acceptance, so
// cancelling leaves optionOn as it was.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, const std::string& option, bool& optionOn) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    const QString caption = QString::fromStdString(option);
    auto* page = new QWidget;
    // The window title becomes the tab's label.
    page->setWindowTitle(caption);
    auto* box = new QCheckBox(caption, page);
    box->setObjectName("optionBox");
    box->setChecked(optionOn);
    auto* column = new QVBoxLayout(page);
    column->addWidget(box);
    column->addStretch();
    // The dialog takes ownership of the parentless page here, so box must be read before dialog is
    // destroyed.
    dialog.setOptionTabs({page});
    if (dialog.exec() != QDialog::Accepted) return false;
    optionOn = box->isChecked();
    return true;
}

}  // namespace quarnex
