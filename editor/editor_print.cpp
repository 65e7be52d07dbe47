// SPDX-License-Identifier: GPL-3.0-or-later
// "打印...": the work area as shown and the experiment's description, on a printer
// or in a PDF file chosen in the print dialog; on white paper unless the dialog's
// "白色背景" is cleared.
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "editor/editor_window.h"
#include "editor/print_page.h"
#include "editor/window_title.h"
#include "exporting/work_area_picture.h"
#include "platform/interface_text.h"
#include "qt/canvas_qt_text.h"
#include "qt/dialog_host.h"

namespace quarnex {
namespace {

constexpr char kCannotPrint[] = QT_TRANSLATE_NOOP("quarnex::EditorWindow", "无法打印");

}  // namespace

void EditorWindow::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    // What a print queue lists: the file's name, as the caption shows it.
    printer.setDocName(st_->fileName.empty()
                           ? QString::fromStdString(InterfaceText("WindowTitle", kUntitledName))
                           : QFileInfo(QFile::decodeName(st_->fileName.c_str())).fileName());
    if (!dialogs_->Print(printer, tr(kWhiteBackground).toStdString(), printOnWhite_)) return;
    const QImage picture = printOnWhite_ ? OnPaper(bitmap_) : bitmap_;
    if (!PrintExperimentPage(printer, picture, CanvasString(st_->description)))
        dialogs_->Message(tr(kCannotPrint).toStdString());
}

}  // namespace quarnex
