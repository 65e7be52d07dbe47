// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's copy, paste and delete, from the tool bar, the work area's menu and
// the keyboard.
#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include "editor/editor_window.h"
#include "editor/popup_menu.h"
#include "mainwindow/work_area.h"

namespace quarnex {

// Leads copy, paste and delete from three sources, the tool buttons, the work area's menu and key
// actions, into one handler each. The handlers pass the work to session_; paste and delete then
// repaint the work area and refresh the caption, but only when the session reports that something
// was done. The buttons and workAreaMenu must exist before the binding, which connects to their
// signals.
void EditorWindow::BindClipboard() {
    connect(copyButton, &QToolButton::clicked, this, &EditorWindow::OnCopy);
    connect(pasteButton, &QToolButton::clicked, this, &EditorWindow::OnPaste);
    connect(deleteButton, &QToolButton::clicked, this, &EditorWindow::OnDelete);
    connect(workAreaMenu->copyEntry, &QAction::triggered, this, &EditorWindow::OnCopy);
    connect(workAreaMenu->pasteEntry, &QAction::triggered, this, &EditorWindow::OnPaste);
    connect(workAreaMenu->deleteEntry, &QAction::triggered, this, &EditorWindow::OnDelete);

    // The keys belong to the window, so they work whichever bar or menu is shown.
    auto keys = [this](const char* name, const QList<QKeySequence>& shortcuts,
                       void (EditorWindow::*command)()) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this, command);
        // A shortcut works only once its action is added to a widget; having the window as parent
        // settles just the ownership.
        addAction(action);
        return action;
    };
    copyAction = keys("copyAction", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &EditorWindow::OnCopy);
    pasteAction = keys("pasteAction", {QKeySequence(Qt::CTRL | Qt::Key_V)}, &EditorWindow::OnPaste);
    deleteAction = keys("deleteAction",
                        {QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::Key_Delete)},
                        &EditorWindow::OnDelete);
}

void EditorWindow::OnCopy() {
    session_->Copy();
}

void EditorWindow::OnPaste() {
    // Any result but kPasted ends here, with no repaint and no new caption.
    if (session_->Paste() != PasteResult::kPasted) return;
    workArea->update();
    ShowTitle();
}

void EditorWindow::OnDelete() {
    if (!session_->Delete()) return;
    workArea->update();
    ShowTitle();
}

}  // namespace quarnex
