// SPDX-License-Identifier: GPL-3.0-or-later
// Web and mail addresses handed to the desktop's opener (a browser, a mail
// program), and the message when none takes them.
#pragma once

#include <string>

namespace quarnex {

class DialogHost;

// Hands the UTF-8 `address` to the desktop's opener; false when nothing took it.
bool OpenWithDesktop(const std::string& address);

// Opens `address` through `host`; when that fails, `host` says so, naming the address.
void OpenLink(DialogHost& host, const std::string& address);

}  // namespace quarnex
