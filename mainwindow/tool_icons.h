// The pictures of the tool-bar buttons, drawn in code at 20 by 20 pixels.
#pragma once

#include <QIcon>

namespace quarnex {

enum class ToolPicture { kRun, kStop, kPause, kSlow, kLive, kProperties, kHomePage, kMail, kExit };

QIcon ToolIcon(ToolPicture picture);

}  // namespace quarnex
