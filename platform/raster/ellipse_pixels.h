// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of the ellipse that fits a box, row by row, and the sector of an arc.
#pragma once

#include <cstdint>

#include "platform/raster/box.h"
#include "platform/raster/wide_int.h"

namespace quarnex {

// Lattice terms: an offset is twice the distance of a pixel's centre from the
// box's centre, so that every pixel centre has whole offsets; they step by 2 and
// have the parity of the box's width - 1 (columns) or height - 1 (rows). The
// ellipse through the outermost pixel centres has the semi-axes W = width - 1 and
// H = height - 1 in these terms: F(X, Y) = H^2 X^2 + W^2 Y^2 - W^2 H^2 = 0.
//
// The outline is the midpoint rule taken both ways: in every column the pixel
// whose vertical extent, centre line to centre line, holds the curve's crossing
// of that column, and in every row the pixel whose horizontal extent holds the
// crossing of the row; a crossing exactly halfway between two pixels goes to the
// outer one. The midpoint algorithm draws the first in the flat part of each
// quadrant and the second in the steep part; taking both everywhere needs no switch
// between the parts, leaves no gap, and gives each row's pixels without tracing
// the curve from its start, so that only the rows inside the image cost. Each
// crossing belongs to one pixel, and a pixel is drawn once however many it has.
class EllipseRows {
  public:
    // For a box that is not empty.
    explicit EllipseRows(const Box& box);

    // The outline's pixels in the right half (offsets >= 0) of one row: up to two
    // runs of offsets, left to right; `inner` is the smallest outline offset, so
    // the inside of the row is the offsets below it in size.
    struct HalfRow {
        int runs = 0;
        std::int64_t from[2] = {0, 0};
        std::int64_t to[2] = {0, 0};
        std::int64_t inner = 0;
    };
    HalfRow At(std::int64_t rowOffset);

    // Offsets of a pixel column and row, and back.
    std::int64_t ColumnOffset(std::int64_t x) const { return 2 * x + 1 - columnBase_; }
    std::int64_t RowOffset(std::int64_t y) const { return 2 * y + 1 - rowBase_; }
    std::int64_t Column(std::int64_t offset) const { return (columnBase_ - 1 + offset) / 2; }

    // The smallest column offset (0 or 1).
    std::int64_t FirstColumn() const { return x0_; }

  private:
    template <class Int>
    Int Reach(std::int64_t y) const;
    // The smallest column offset X (of the lattice) with H^2 (X + shift)^2 > the
    // reach of row offset y, that is with X + shift outside the ellipse, or W + 2
    // if there is none up to W; searched from `hint` when it is near.
    template <class Int>
    std::int64_t SmallestColumn(std::int64_t y, int shift, std::int64_t& hint) const;
    std::int64_t SmallestColumn(std::int64_t y, int shift, std::int64_t& hint) const;
    // The same for shift 0, where y is a midpoint row between two pixel rows.
    std::int64_t MidpointColumn(std::int64_t y);

    std::int64_t columnBase_, rowBase_;  // left + right, top + bottom
    std::uint64_t w_, h_;                // W and H
    std::int64_t x0_, y0_;               // the smallest offsets, 0 or 1
    bool narrow_;                        // all squares fit 64 bits
    std::int64_t crossHint_, midpointHint_;
    struct Midpoint {
        std::int64_t y = -1, column = 0;
    };
    Midpoint midpoints_[2];
};

// The directions counter-clockwise on the screen from the radial through one point
// to the radial through another, the first radial included and the second not; all
// directions when the two radials coincide. Vectors are lattice offsets from the
// box's centre with y counted upwards; a point at the centre stands for the
// direction of +x.
class Sector {
  public:
    Sector(const Box& box, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    bool Contains(std::int64_t dx, std::int64_t dy) const;

    // How much of a quadrant (0: +x+y, 1: -x+y, 2: -x-y, 3: +x-y, its bounding
    // axes included) the sector holds.
    enum class Share { kNone, kSome, kAll };
    Share QuadrantShare(int quadrant) const { return quadrants_[quadrant]; }

    // Row offsets (EllipseRows, y down) outside which no pixel of the box's
    // ellipse lies in the sector, with some room to spare.
    std::int64_t FirstRowOffset() const { return firstRow_; }
    std::int64_t LastRowOffset() const { return lastRow_; }

  private:
    template <class Int>
    int Half(std::int64_t x, std::int64_t y) const;
    // Whether direction a comes before direction b, counter-clockwise from the start.
    template <class Int>
    bool Before(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) const;
    bool Before(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) const;
    void FindRows(const Box& box);

    std::int64_t sx_, sy_, ex_, ey_;
    bool full_;
    // All vectors short enough for products in 64 bits.
    bool narrow_;
    Share quadrants_[4];
    std::int64_t firstRow_, lastRow_;
};

}  // namespace quarnex
