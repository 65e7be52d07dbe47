// Canvas set-ups shared by the pointer rules.
#pragma once

#include "platform/canvas.h"

namespace quarnex {

inline constexpr Color kDragRed = 0x0000FF;
inline constexpr Color kHandleBlue = 0xFF0000;

// Exclusive-or, red pen, clear brush: what every drag and creation outline is
// drawn with, so that drawing it again erases it.
inline void PrepareDragPen(Canvas& c) {
    c.SetPenMode(PenMode::kXor);
    c.SetPenColor(kDragRed);
    c.SetBrushStyle(BrushStyle::kClear);
}

}  // namespace quarnex
