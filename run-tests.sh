#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs and the sanitizer tree, and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
scripts/build.sh
scripts/build-sanitized.sh
cd build
ctest --output-on-failure --parallel "$(nproc)"
