// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's copy, paste and delete, from the tool bar, the work area's menu and
// the keyboard.
#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include "editing/clipboard.h"
#include "editing/status_texts.h"
#include "editor/editor_form.h"
#include "editor/popup_menu.h"
#include "mainwindow/work_area.h"
#include "platform/interface_text.h"

namespace quarnex {

// Ties copy, paste and delete to three handlers, each reached from a tool button, a menu entry and
// a window-wide key. The tool bar's buttons and PopupMenu1 must exist before this runs. Paste and
// delete change the experiment through the editing functions and then refresh the picture, the
// caption and, in live mode, the light; copying needs none of that.
void EditorForm::BindClipboard() {
    connect(SpeedButton4, &QToolButton::clicked, this, &EditorForm::C2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &EditorForm::P1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &EditorForm::D2Click);
    connect(PopupMenu1->C2, &QAction::triggered, this, &EditorForm::C2Click);
    connect(PopupMenu1->P1, &QAction::triggered, this, &EditorForm::P1Click);
    connect(PopupMenu1->D2, &QAction::triggered, this, &EditorForm::D2Click);

    // The keys belong to the window, so they work whichever bar or menu is shown.
    auto keys = [this](const char* name, const QList<QKeySequence>& shortcuts,
                       void (EditorForm::*command)()) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
        return action;
    };
    C2Action = keys("C2Action", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &EditorForm::C2Click);
    P1Action = keys("P1Action", {QKeySequence(Qt::CTRL | Qt::Key_V)}, &EditorForm::P1Click);
    // One action carries both keys, so Ctrl+Del and Del run the same handler.
    D2Action =
        keys("D2Action", {QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::Key_Delete)},
             &EditorForm::D2Click);
}

void EditorForm::C2Click() {
    CopySelection(*st_);
}

void EditorForm::P1Click() {
    // Only a paste that took place goes on to the refresh; a full table leaves a notice and an
    // empty result does nothing.
    switch (PasteAtPointer(*st_, *canvas_, latches_.lineAngle)) {
        case PasteResult::kPasted:
            StopWaitingRun();
            ClearNotice();
            Image1->update();
            ChangeCompleted();
            // The caption compares the experiment with its saved text, so it is set after the
            // element has been added.
            ShowTitle();
            RunIfLive();
            break;
        case PasteResult::kTableFull: ShowNotice(InterfaceText("Editing", kTableFullNotice)); break;
        case PasteResult::kNothing: break;
    }
}

void EditorForm::D2Click() {
    // False means that nothing was deleted: a waiting run and the caption then stay as they are.
    if (!DeleteSelection(*st_, *canvas_, latches_.lineAngle)) return;
    StopWaitingRun();
    Image1->update();
    ChangeCompleted();
    ShowTitle();
    RunIfLive();
}

}  // namespace quarnex
