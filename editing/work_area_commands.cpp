// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's commands of the work-area session: the clipboard, New and the
// properties command.
#include "editing/status_texts.h"
#include "editing/work_area_session.h"
#include "platform/interface_text.h"

namespace quarnex {
namespace {

// The grey of the crosshair that New leaves for picking the origin.
constexpr Color kCrosshairGrey = 150 + 150 * 256 + 150 * 65536;

}  // namespace

void WorkAreaSession::Copy() {
    CopySelection(state_);
}

PasteResult WorkAreaSession::Paste() {
    const PasteResult result = PasteAtPointer(state_, canvas_, latches_.lineAngle);
    switch (result) {
        case PasteResult::kPasted:
            StopWaitingRun();
            ClearNotice();
            host_.PictureChanged();
            ChangeCompleted();
            RunIfLive();
            break;
        case PasteResult::kTableFull: ShowNotice(InterfaceText("Editing", kTableFullNotice)); break;
        case PasteResult::kNothing: break;
    }
    return result;
}

bool WorkAreaSession::Delete() {
    if (!DeleteSelection(state_, canvas_, latches_.lineAngle)) return false;
    StopWaitingRun();
    host_.PictureChanged();
    ChangeCompleted();
    RunIfLive();
    return true;
}

void WorkAreaSession::StartNew() {
    StopWaitingRun();
    ClearNotice();
    // None is drawn yet, so the last crosshair lies outside the image.
    state_.activeTool = kToolPickOrigin;
    state_.lastX = state_.lastY = -1;
    PaintWorkAreaBlack();
    canvas_.SetPenMode(PenMode::kXor);
    canvas_.SetPenColor(kCrosshairGrey);
    canvas_.SetBrushStyle(BrushStyle::kClear);
    state_.fileName.clear();
    state_.ClearExperiment();
    StartNewHistory();
}

bool WorkAreaSession::DropNewNote() {
    if (!DeleteSelection(state_, canvas_, latches_.lineAngle)) return false;
    host_.PictureChanged();
    return true;
}

PropertyEdit WorkAreaSession::BeginProperties() {
    const PropertyEdit shown = FillProperties(state_, latches_.lineAngle);
    ReportLineAngleError();
    return shown;
}

bool WorkAreaSession::EndProperties(const PropertyEdit& shown, const PropertyEdit* edited) {
    // An OK on the fields as shown stores nothing: the file stays as it was.
    const bool store = edited && !(*edited == shown);
    if (store) {
        StopWaitingRun();
        StoreProperties(*edited, state_, canvas_);
        ReDraw();
        ChangeCompleted();
        RunIfLive();
    }
    state_.activeTool = kToolIdle;
    state_.dragMode = kDragNone;
    return store;
}

}  // namespace quarnex
