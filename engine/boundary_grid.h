// SPDX-License-Identifier: GPL-3.0-or-later
// A coarse grid over the boundaries, so that the nearest-boundary search tests only
// those near a beam's path: each cell lists, in table order, the boundaries whose
// bounding box (of an arc, of its circle), widened by a margin, overlaps it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quarnex {

struct BoundaryTable;

struct BoundaryGrid {
    static constexpr int kMaxSide = 32;
    static constexpr int kEntryCapacity = 16384;

    // False when the boundaries lie too far out, or too many cells would be
    // listed: the search then tests every boundary.
    bool usable = false;
    // The grid's lower corner and cells, in user units.
    double x0 = 0, y0 = 0, cellWidth = 1, cellHeight = 1;
    int columns = 0, rows = 0;
    // Beams that start farther than this from the origin in x or y are searched
    // without the grid: the margin covers the rounding of points up to here.
    double reach = 0;
    // The boundaries of cell (column c, row r) are entry[cellStart[i] ..
    // cellStart[i + 1] - 1], i = r * columns + c.
    std::array<std::uint16_t, kMaxSide * kMaxSide + 1> cellStart{};
    std::array<std::uint16_t, kEntryCapacity> entry{};

    // The cell of a point, the nearest one for points outside.
    int ColumnOf(double x) const { return CellOf(x, x0, cellWidth, columns); }
    int RowOf(double y) const { return CellOf(y, y0, cellHeight, rows); }

  private:
    static int CellOf(double v, double low, double size, int count) {
        return std::clamp(static_cast<int>(std::floor((v - low) / size)), 0, count - 1);
    }
};

// Lays the grid out over the whole table, its arcs as they are now.
void LayOutGrid(BoundaryTable& boundaries);

}  // namespace quarnex
