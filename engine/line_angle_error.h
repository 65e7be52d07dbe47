// SPDX-License-Identifier: GPL-3.0-or-later
// The error LineAngle raises when asked for the direction of two coincident
// points. Each work area's owner keeps one and passes it to whatever asks for
// directions; after every user action it takes the error and shows "error" once.
#pragma once

#include <utility>

namespace quarnex {

class LineAngleError {
  public:
    void Raise() { raised_ = true; }
    // True once after Raise; lowers the error again.
    bool Take() { return std::exchange(raised_, false); }

  private:
    bool raised_ = false;
};

}  // namespace quarnex
