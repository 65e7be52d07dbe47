// SPDX-License-Identifier: GPL-3.0-or-later
// "导出图片...": the work area as it is shown, written as a PNG or SVG file through
// the canvases of qvrtool render and by the rules every file is saved by; on white
// paper when the dialog's "白色背景" is ticked.
#include <QAction>
#include <memory>
#include <optional>

#include "editor/editor_window.h"
#include "editor/main_menu.h"
#include "exporting/work_area_picture.h"
#include "mainwindow/work_area.h"
#include "platform/drawing_list.h"
#include "platform/files.h"
#include "platform/interface_text.h"
#include "platform/tee_canvas.h"
#include "qt/dialog_host.h"
#include "qt/image_canvas.h"

namespace quarnex {
namespace {

constexpr char kPictureFormats[] =
    QT_TRANSLATE_NOOP("quarnex::EditorWindow", "图片只能导出为 PNG 或 SVG 文件");

}  // namespace

bool EditorWindow::LightShown() {
    auto scene = std::make_unique<WorkAreaState>(*st_);
    LineAngleError ignored;
    return WorkAreaImage(*scene, false, {}, ignored) != bitmap_;
}

void EditorWindow::OnExportPicture() {
    const FileDialogSpec exportDialog{
        "ExportDialog1",
        tr("PNG 图片|*.png|SVG 图片|*.svg").toStdString(),
        "png",
        tr("导出图片").toStdString(),
        tr(kWhiteBackground).toStdString(),
        &exportOnWhite_,
        tr("PNG 大小:").toStdString(),
        {tr("800 × 600, 与工作区相同").toStdString(), tr("1600 × 1200, 平滑").toStdString(),
         tr("3200 × 2400, 平滑").toStdString()},
        &exportPngSize_};
    const std::optional<std::string> chosen = dialogs_->SaveFile(exportDialog);
    if (!chosen) return;
    const std::optional<PictureFormat> format = PictureFormatOf(*chosen);
    if (!format) {
        dialogs_->Message(tr(kPictureFormats).toStdString());
        return;
    }
    if (!MayWrite(*chosen)) return;
    QByteArray picture;
    if (*format == PictureFormat::kPng) {
        // The bitmap is the picture the work area shows, pixel for pixel; larger,
        // its drawing calls smoothed at twice or four times the size.
        QImage shown = bitmap_;
        if (exportPngSize_ != 0) {
            // The scene again, with the light when the work area shows it, its calls
            // kept (measured on a picture of its own) and drawn smoothly.
            const RunOptions options{menu_->showAnglesItem->isChecked()};
            const bool run = LightShown();
            auto copy = std::make_unique<WorkAreaState>(*st_);
            QImage scratch = NewCanvasImage(bitmap_.size());
            ImageCanvas measured(&scratch);
            DrawingList calls(kWorkAreaWidth, kWorkAreaHeight);
            TeeCanvas both(measured, calls);
            both.SetSecondOn(true);
            LineAngleError ignored;
            DrawWorkArea(*copy, both, run, options, ignored);
            shown =
                WorkArea::SmoothPicture(calls, bitmap_.size(), exportPngSize_ == 1 ? 2 : 4, false);
        }
        picture = PngFile(exportOnWhite_ ? OnPaper(shown) : shown);
    } else {
        // Vectors cannot be read off the bitmap: the scene is drawn again, with the
        // light when the work area shows it. The window's picture stays as it is.
        const RunOptions options{menu_->showAnglesItem->isChecked()};
        const bool run = LightShown();
        auto copy = std::make_unique<WorkAreaState>(*st_);
        LineAngleError ignored;
        picture = SvgFile(*copy, run, options, st_->fileName, ignored, exportOnWhite_);
    }
    const FileResult written =
        ReplaceFile(*chosen, std::string_view(picture.constData(), picture.size()));
    if (!written.ok)
        dialogs_->Message(
            FillIn(tr("无法保存图片 \"%1\": %2").toStdString(), {*chosen, written.reason}));
}

}  // namespace quarnex
