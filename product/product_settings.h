// SPDX-License-Identifier: GPL-3.0-or-later
// Product settings shared by the editor and the player: names and the addresses
// the link buttons open. Change them here for another distribution.
#pragma once

#include <string>

#include "platform/interface_text.h"
#include "product/product_version.h"

namespace quarnex::product {

inline constexpr char kApplicationTitle[] = "Quarnex Optics Lab";
// The names a window shows are translated in context "Product" (ProductName).
inline constexpr char kProductName[] = QUARNEX_TEXT("Product", "Zorvath光学实验室");
inline constexpr char kMakerName[] = QUARNEX_TEXT("Product", "Zorvath 光学实验室开发组");

inline constexpr char kHomePage[] = "https://zorvath-optics.example.org/";
inline constexpr char kUpdatePage[] = "https://zorvath-optics.example.org/update.html";
inline constexpr char kEnglishPage[] = "https://zorvath-optics.example.org/en/";
inline constexpr char kDownloadPage[] = "https://zorvath-optics.example.org/download.html";
inline constexpr char kDevelopersMail[] = "developers@zorvath-optics.example.org";

// Where QSettings keeps the editor's choices (on Linux ~/.config/Zorvath/raybench.conf).
inline constexpr char kSettingsOrganization[] = "Zorvath";
inline constexpr char kSettingsApplication[] = "raybench";

// The product's name in the interface's language (UTF-8).
inline std::string ProductName() {
    return InterfaceText("Product", kProductName);
}

}  // namespace quarnex::product
