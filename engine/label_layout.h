// SPDX-License-Identifier: GPL-3.0-or-later
// Where the angle labels of one run lie on the screen, so that each new label finds
// a place free of the labels before it, of the axis numbers and of the light at its
// hit.
#pragma once

#include <vector>

namespace quarnex {

struct ScreenBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class LabelLayout {
  public:
    bool Overlaps(const ScreenBox& box) const;
    void Add(const ScreenBox& box) { boxes_.push_back(box); }

  private:
    std::vector<ScreenBox> boxes_;
};

// Whether the two boxes overlap, or come nearer than `gap` pixels.
bool Overlap(const ScreenBox& a, const ScreenBox& b, double gap = 0);

// Whether the segment from (x1, y1) to (x2, y2) passes through `box`.
bool SegmentCrosses(double x1, double y1, double x2, double y2, const ScreenBox& box);

}  // namespace quarnex
