#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing need, when
# they are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
)
if [[ "${1:-}" == "--tests" ]]; then
  # Window tests under a real X server, screenshots, and a locale with a decimal comma;
  # clang with its sanitizer and libFuzzer runtimes and llvm-symbolizer for the
  # sanitized tests and the fuzz runs; the one clang-format whose output the format
  # check accepts (scripts/check-format.sh); the desktop entry's validator; man, which
  # renders the manual pages with its warnings; and the Debian package's build and
  # checks (dpkg-buildpackage with build-essential, debhelper, lintian, appstreamcli); git,
  # which lists the tracked files for the format and licence checks.
  packages+=(xvfb xauth xdotool imagemagick x11-utils locales clang libclang-rt-dev llvm
             clang-format-14 desktop-file-utils man-db dpkg-dev build-essential debhelper fakeroot
             lintian appstream git)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser edition's build and tests: Emscripten, headless Chromium, and the
# Node packages that drive it and lint its scripts (package-lock.json). Without them everything else
# still builds and is tested; the web tests then say they were skipped.
install_web_tools() {
  local web=() p
  for p in emscripten chromium; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || web+=("$p")
  done
  # Node from another source brings its own npm; Debian's Node needs Debian's.
  command -v npm >/dev/null 2>&1 || web+=(npm)
  if ((${#web[@]})); then
    echo "Installing for the web page: ${web[*]}"
    as_root apt-get update -q &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${web[@]}" ||
      return 1
  fi
  # npm ci starts afresh each time: only when the lock file is newer than what it
  # installed last.
  local root
  root="$(dirname "$0")/.."
  if [[ ! "$root/node_modules/.package-lock.json" -nt "$root/package-lock.json" ]]; then
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
if [[ "${1:-}" == "--tests" ]] && ! install_web_tools; then
  echo "note: emscripten, chromium or the web page's Node packages could not be installed;" \
       "the web page is not built and its tests will be skipped (or fail, when CI is set)"
fi

if [[ "${1:-}" == "--tests" ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no de_DE.UTF-8 locale; one test will be skipped (or fail, when CI is set)"
fi
