// Product settings shared by the editor and the player: names and the addresses
// the link buttons open. Change them here for another distribution.
#pragma once

#include "mainwindow/product_version.h"

namespace quarnex::product {

inline constexpr char kApplicationTitle[] = "Quarnex Optics Lab";
inline constexpr char kProductName[] = "Zorvath光学实验室";
inline constexpr char kMakerName[] = "Zorvath 光学实验室开发组";

inline constexpr char kHomePage[] = "https://zorvath-optics.example.org/";
inline constexpr char kUpdatePage[] = "https://zorvath-optics.example.org/update.html";
inline constexpr char kEnglishPage[] = "https://zorvath-optics.example.org/en/";
inline constexpr char kDownloadPage[] = "https://zorvath-optics.example.org/download.html";
inline constexpr char kDevelopersMail[] = "developers@zorvath-optics.example.org";

// Where QSettings keeps the editor's choices (on Linux ~/.config/Zorvath/raybench.conf).
inline constexpr char kSettingsOrganization[] = "Zorvath";
inline constexpr char kSettingsApplication[] = "raybench";

}  // namespace quarnex::product
