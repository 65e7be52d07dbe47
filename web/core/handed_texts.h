// SPDX-License-Identifier: GPL-3.0-or-later
// The core's marked texts in the page's language: the page hands the table of its
// language's translations, and InterfaceText looks each text up there. With no
// table (the Chinese page), the texts are shown as written.
#pragma once

#include <string>

namespace quarnex::web {

// Forgets the table: InterfaceText gives the texts as written again.
void ClearHandedTexts();

// Adds `translation` of `source` in `context` to the table, and puts the table in
// force.
void AddHandedText(std::string context, std::string source, std::string translation);

}  // namespace quarnex::web
