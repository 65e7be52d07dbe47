#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the browser edition's test scripts with Node. Exits 77 (skipped) when
# Node, the web build's NEEDED file or the Node packages (npm ci at the root) are
# missing, or fails then when CI is set.
# Usage: run_node_test.sh NEEDED SCRIPT [ARGUMENTS...]
needed=$1
shift
root=$(dirname "$0")/../..
. "$root/tests/support/skip_or_fail.sh"
if ! command -v node >/dev/null 2>&1; then
  skip_or_fail "no node (scripts/install-deps.sh --tests installs it)"
fi
if [ ! -f "$needed" ]; then
  skip_or_fail "$needed was not built (the web build needs emscripten and node)"
fi
if [ ! -d "$root/node_modules/pngjs" ] || [ ! -d "$root/node_modules/puppeteer-core" ]; then
  skip_or_fail "no Node packages in $root/node_modules (npm ci at the root installs them)"
fi
exec node "$@"
