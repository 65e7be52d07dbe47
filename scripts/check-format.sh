#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ file differs from what clang-format makes of it with the
# root's .clang-format, and names the lines. Uses the clang-format that
# scripts/install-deps.sh --tests installs, so that every machine formats alike; to
# format a file: clang-format-14 -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="clang-format-14"
if ! command -v "$clang_format" >/dev/null; then
  echo "$clang_format is missing: scripts/install-deps.sh --tests installs it" >&2
  exit 1
fi
listing="$(git ls-files '*.cpp' '*.h')"
mapfile -t files <<<"$listing"
unformatted=()
for file in "${files[@]}"; do
  "$clang_format" --dry-run --Werror "$file" || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
  echo "${#unformatted[@]} of ${#files[@]} files are not formatted:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "${#files[@]} files are formatted"
