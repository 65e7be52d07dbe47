// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script must know of its core, taken from the core's own headers
// when the page is built: the events it posts, the mouse buttons and the work area's
// size.
#pragma once

#include <QJsonObject>

namespace quarnex::web {

// {"events": {name: code}, "buttons": {"left", "right", "middle"},
//  "workArea": {"width", "height"}}
QJsonObject CoreConstants();

}  // namespace quarnex::web
