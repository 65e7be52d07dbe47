// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's caption: the experiment's file name and the product.
#pragma once

#include <string>

#include "platform/interface_text.h"

namespace quarnex {

// The name the caption shows for an experiment without a file (context "WindowTitle").
inline constexpr char kUntitledName[] = QUARNEX_TEXT("WindowTitle", "未命名");

// "NAME[*] - Zorvath光学实验室 1.0": NAME is the last component of `fileName` (its
// bytes as they are), or "未命名" when there is none. "[*]" is where the window
// shows its modified mark. The untitled name and the product's name are in the
// interface's language.
std::string EditorWindowTitle(const std::string& fileName);

}  // namespace quarnex
