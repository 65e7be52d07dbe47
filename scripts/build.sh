#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything into build/, with every compiler warning an error
# (the tests and CI build this way). --lenient leaves warnings as warnings in a fresh
# tree, for building the editor on a compiler that warns about more than ours do; a
# tree already configured keeps its setting.
set -euo pipefail
cd "$(dirname "$0")/.."
strictness=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if [[ "${1:-}" == "--lenient" ]]; then
  strictness=()
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${strictness[@]}" >/dev/null
cmake --build build --parallel
