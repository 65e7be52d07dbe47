// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the tool box's buttons, drawn in code at 22 by 22 pixels.
#pragma once

#include <QIcon>

namespace quarnex {

// The picture of the tool that creates elements of `kind`; the pointer tool's
// arrow for 0. The annotation tool has a caption instead and no picture.
QIcon ToolBoxPicture(int kind);

}  // namespace quarnex
