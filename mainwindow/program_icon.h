// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' icon, the one the desktop entry names, for the editor's and the
// player's windows.
#pragma once

#include <QIcon>

namespace quarnex {

// The icon drawn from its SVG at the usual sizes of title bars, task bars and docks.
QIcon ProgramIcon();

}  // namespace quarnex
