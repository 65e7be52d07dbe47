# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the test scripts that need a tool the machine may lack.
# skip_or_fail REASON: exits 77, which CTest counts as skipped; when CI is set, exits
# 1 instead, so that CI on a new machine checks everything the README promises (a
# missing tool there is a missing install step).
skip_or_fail() {
  if [ -n "${CI:-}" ]; then
    echo "FAILED: $* (CI is set, so nothing may be skipped for want of a tool)"
    exit 1
  fi
  echo "skipped: $*"
  exit 77
}
