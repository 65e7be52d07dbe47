// SPDX-License-Identifier: GPL-3.0-or-later
// The product picture: the about window shows it, and the work area at start-up.
#pragma once

#include <QImage>

namespace quarnex {

inline constexpr int kProductPictureWidth = 481;
inline constexpr int kProductPictureHeight = 289;

// Drawn in code: white light split into its colours by a prism, with the title in
// the interface's language.
QImage ProductPicture();

}  // namespace quarnex
