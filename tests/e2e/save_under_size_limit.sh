#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saving in the real editor under a file size limit (ulimit -f) far smaller than the
# experiment: the editor is not killed by SIGXFSZ but says that the save failed, the
# old file stays as it was, and no temporary file is left beside it.
# Usage: save_under_size_limit.sh RAYBENCH QVRTOOL SCREEN_LOCATOR EXAMPLE KEEP_DIR
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing, or
# fails then when CI is set.
set -euo pipefail
raybench=$1 qvrtool=$2 locator=$3 example=$4 keep=$5

source "$(dirname "$0")/x_session.sh"

cd "$work"
mkdir lessons
cp "$example" lessons/experiment.qvr
"$qvrtool" render lessons/experiment.qvr -o "$keep/still.png" --no-run

step "starting raybench with the example, files limited to 64 bytes"
# SIGXFSZ as a program gets it from a shell: ending the process unless it ignores it.
env --default-signal=XFSZ prlimit --fsize=64 "$raybench" lessons/experiment.qvr >"$work/raybench.log" 2>&1 &
editor=$!
pids+=("$editor")
window=$(timeout 30 xdotool search --sync --onlyvisible --classname raybench | head -1) || fail "no editor window"
wait_for_picture "$keep/still.png" start >/dev/null || fail "the example is not on the screen"

step "saving"
keys_to "$window" alt+f s
wait_for 30 dialog_window >/dev/null || fail "no message about the failed save"
shot message
kill -0 "$editor" 2>/dev/null || fail "the editor ended"
cmp -s lessons/experiment.qvr "$example" || fail "the old file was changed"
[[ "$(ls -A lessons)" == "experiment.qvr" ]] || fail "left beside the file: $(ls -A lessons)"
step "passed"
