#include "editor/window_title.h"

#include <filesystem>

#include "mainwindow/product_settings.h"

namespace quarnex {

std::string EditorWindowTitle(const std::string& fileName) {
    std::string name = std::filesystem::path(fileName).filename().string();
    if (name.empty()) name = kUntitledName;
    return name + "[*] - " + product::kProductName + " " + product::kVersion;
}

}  // namespace quarnex
