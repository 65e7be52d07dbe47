// SPDX-License-Identifier: GPL-3.0-or-later
// 128-bit integers, wide enough for products of two pixel distances of any int
// coordinates and for the squares in the ellipse equation. GCC and Clang (also
// Clang for WebAssembly) provide them.
#pragma once

namespace quarnex {

__extension__ typedef __int128 WideInt;
__extension__ typedef unsigned __int128 WideUint;

}  // namespace quarnex
