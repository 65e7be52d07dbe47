// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys move the selected element: one pixel, ten with Shift.
#include <QAction>
#include <QKeySequence>

#include "editing/nudge.h"
#include "editor/editor_window.h"

namespace quarnex {

void EditorWindow::BindNudgeKeys() {
    struct Direction {
        Qt::Key key;
        int dx, dy;
    };
    static constexpr Direction kDirections[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    // The keys belong to the window, so the scroll box around the work area does
    // not take them for scrolling.
    for (const Direction& d : kDirections) {
        for (const bool shift : {false, true}) {
            const int step = shift ? kShiftNudgeStep : kNudgeStep;
            auto* action = new QAction(this);
            action->setShortcut(shift ? QKeySequence(Qt::SHIFT | d.key) : QKeySequence(d.key));
            connect(action, &QAction::triggered, this,
                    [this, d, step] { session_->Nudge(d.dx * step, d.dy * step); });
            addAction(action);
        }
    }
}

}  // namespace quarnex
