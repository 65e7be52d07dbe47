// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window_title.h"

#include <filesystem>

#include "platform/interface_text.h"
#include "product/product_settings.h"

namespace quarnex {

// Joins the path's last component, the product name and the version; an empty path or one ending
// in a separator gets the untitled name.
std::string EditorWindowTitle(const std::string& fileName) {
    std::string name = std::filesystem::path(fileName).filename().string();
    if (name.empty()) name = InterfaceText("WindowTitle", kUntitledName);
    return name + "[*] - " + product::ProductName() + " " + product::kVersion;
}

}  // namespace quarnex
