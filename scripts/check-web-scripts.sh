#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a script of the browser edition (the page's scripts, its build, test and
# benchmark modules) breaks a rule of eslint.config.mjs or differs from what prettier
# makes of it (.prettierrc.json), and names the files. Uses the eslint and prettier
# that the lock file pins (scripts/install-deps.sh --tests installs them); to format:
# node_modules/.bin/prettier --write <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=node_modules/.bin
for tool in eslint prettier; do
  if [[ ! -x "$bin/$tool" ]]; then
    echo "$bin/$tool is missing: scripts/install-deps.sh --tests installs it" >&2
    exit 1
  fi
done
scripts=(web tests/web eslint.config.mjs)
"$bin/eslint" --max-warnings 0 "${scripts[@]}"
"$bin/prettier" --check "${scripts[@]}"
