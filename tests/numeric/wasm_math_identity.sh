#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable functions give the same bits in WebAssembly as on the desktop: the
# digest driver is built with em++ (as the browser edition is: -ffp-contract=off,
# one file), run in Node, and its digests compared with the desktop build's.
# Usage: wasm_math_identity.sh DESKTOP_DRIVER SOURCE_DIR WORK_DIR
# Exits 77 (skipped) when em++ or node is missing or em++ cannot build here, or
# fails then when CI is set.
set -euo pipefail
desktop=$1 src=$2 work=$3
source "$src/tests/support/skip_or_fail.sh"

if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
  skip_or_fail "em++ or node is missing"
fi
# Debian's emscripten needs its own Node modules when another Node comes first on PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$work"
echo 'int main() { return 0; }' >"$work/probe.cpp"
if ! em++ "$work/probe.cpp" -o "$work/probe.js" >"$work/probe.log" 2>&1; then
  skip_or_fail "em++ cannot build a program here (see $work/probe.log)"
fi

em++ -O2 -std=c++20 -ffp-contract=off -sSINGLE_FILE=1 -I"$src" \
  "$src/tests/numeric/math_digest_driver.cpp" "$src"/numeric/*.cpp -o "$work/math_digest.js"
"$desktop" >"$work/desktop.txt"
node "$work/math_digest.js" >"$work/webassembly.txt"
if ! diff "$work/desktop.txt" "$work/webassembly.txt"; then
  echo "the WebAssembly build's results differ from the desktop's (< desktop, > WebAssembly)"
  exit 1
fi
echo "same bits on the desktop and in WebAssembly:"
cat "$work/desktop.txt"
