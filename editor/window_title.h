// The editor window's caption: the experiment's file name and the product.
#pragma once

#include <string>

namespace quarnex {

// The name the caption shows for an experiment without a file.
inline constexpr char kUntitledName[] = "未命名";

// "NAME[*] - Zorvath光学实验室 1.0": NAME is the last component of `fileName` (its
// bytes as they are), or "未命名" when there is none. "[*]" is where the window
// shows its modified mark.
std::string EditorWindowTitle(const std::string& fileName);

}  // namespace quarnex
