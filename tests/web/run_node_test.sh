#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the browser edition's test scripts with Node. Exits 77 (skipped) when
# Node, the web build's NEEDED file or the Node packages (npm ci at the root) are missing.
# Usage: run_node_test.sh NEEDED SCRIPT [ARGUMENTS...]
needed=$1
shift
root=$(dirname "$0")/../..
if ! command -v node >/dev/null 2>&1; then
  echo "skipped: no node (scripts/install-deps.sh --tests installs it)"
  exit 77
fi
if [ ! -f "$needed" ]; then
  echo "skipped: $needed was not built (the web build needs emscripten and node)"
  exit 77
fi
if [ ! -d "$root/node_modules/pngjs" ] || [ ! -d "$root/node_modules/puppeteer-core" ]; then
  echo "skipped: no Node packages in $root/node_modules (npm ci at the root installs them)"
  exit 77
fi
exec node "$@"
