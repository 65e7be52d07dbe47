// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own texts (those the desktop player has no window for), and its
// language switch, for export_player_shell.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace quarnex::web {

// The page's own texts in the interface's language: the close button's hint, the
// message's button, and the file chooser's caption, text and button.
QJsonObject PageTexts();

// The switch's label and its choices, each named in its own language, the same in
// every language: [{"code", "name", "tag"}], "tag" being the page's lang attribute.
QJsonObject LanguageSwitch();

}  // namespace quarnex::web
