// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the tool-bar buttons, drawn in code at 20 by 20 pixels, and the
// flat buttons that show them.
#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace quarnex {

enum class ToolPicture {
    kRun,
    kStop,
    kPause,
    kSlow,
    kLive,
    kProperties,
    kHomePage,
    kMail,
    kExit,
    kNew,
    kOpen,
    kSave,
    kCopy,
    kPaste,
    kDelete,
    kUndo,
    kRedo,
    kHelp
};

QIcon ToolIcon(ToolPicture picture);

// A flat tool-bar button with the picture and the hint (a window that retranslates
// its texts sets the hint itself); a toggle stays down until clicked again. It never
// takes the keyboard focus.
QToolButton* NewSpeedButton(QWidget* parent, const char* name, ToolPicture picture, bool toggle,
                            const QString& hint = {});

}  // namespace quarnex
