#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the sanitizer tree: the core's tests and the fuzz targets,
# compiled by clang with AddressSanitizer and UndefinedBehaviorSanitizer (fuzz/), every
# warning an error. Into build/sanitize, or the folder given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tree="${1:-$root/build/sanitize}"
if [[ ! -f "$tree/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUARNEX_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
else
  # A tree configured before warnings became errors here.
  cmake "$tree" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
fi
cmake --build "$tree" --target sanitized_checks --parallel
