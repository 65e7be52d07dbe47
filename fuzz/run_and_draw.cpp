// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/run_and_draw.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <memory>

#include "engine/geometry.h"
#include "engine/run.h"
#include "engine/run_control.h"
#include "engine/run_tables.h"
#include "engine/user_frame.h"
#include "platform/recording_canvas.h"
#include "qt/image_canvas.h"
#include "render/redraw.h"

namespace quarnex {
namespace {

// Qt warns on every odd font size an experiment may hold; a fuzz run would spend
// its time printing them.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void ReDrawAndRun(const WorkAreaState& experiment, Canvas& canvas) {
    // The run changes the state (tool, run state), so each canvas gets its own copy.
    auto state = std::make_unique<WorkAreaState>(experiment);
    auto tables = std::make_unique<RunTables>();
    LineAngleError error;  // what the window would show as "error"
    ReDraw(*state, canvas, error);
    RunExperiment(*state, *tables, canvas, error);
}

}  // namespace

void StartOffscreenQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropMessage);
    static int argc = 1;
    static char name[] = "quarnex_fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process, which libFuzzer leaves through exit().
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

void RunAndDraw(const WorkAreaState& state) {
    {
        RecordingCanvas canvas;
        ReDrawAndRun(state, canvas);
    }
    QImage image = NewCanvasImage(QSize(kWorkAreaWidth, kWorkAreaHeight));
    ImageCanvas canvas(&image);
    ReDrawAndRun(state, canvas);
}

}  // namespace quarnex
