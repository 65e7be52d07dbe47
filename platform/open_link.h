// Web and mail addresses handed to the desktop's opener (a browser, a mail
// program), and the message when none takes them.
#pragma once

#include <string>

namespace quarnex {

class DialogHost;

// The message when the desktop could not open an address: this, then the address.
inline constexpr char kCannotOpenPage[] = "无法打开网页: ";

// Hands the UTF-8 `address` to the desktop's opener; false when nothing took it.
bool OpenWithDesktop(const std::string& address);

// Opens `address` through `host`; when that fails, `host` says so.
void OpenLink(DialogHost& host, const std::string& address);

}  // namespace quarnex
