#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a class sees on a real X server: a slow run at the default pace that is
# visibly slow and then complete, light that runs on to the edge of the work area,
# and live mode that keeps the light on the screen after a release and a click.
# Every picture is compared with qvrtool's, pixel for pixel.
# Usage: classroom_behaviour.sh RAYBENCH QVRTOOL SCREEN_LOCATOR EXAMPLE KEEP_DIR
# EXAMPLE is an experiment whose slow run takes well over a second.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing, or
# fails then when CI is set.
set -euo pipefail
raybench=$1 qvrtool=$2 locator=$3 example=$4 keep=$5

source "$(dirname "$0")/x_session.sh"

# The work area's 800 x 600 pixels cut out of screenshot $1, as $2.
work_area_of() { convert "$keep/$1.png" -crop "800x600+$wx+$wy" +repage "$keep/$2.png"; }
# Whether two work-area pictures are the same, pixel for pixel.
same() { "$locator" find "$keep/$1.png" "$keep/$2.png" >/dev/null 2>&1; }
click_run() {
  local x y
  shot before-run
  read -r x y < <("$locator" run-button "$keep/before-run.png") || fail "no run button"
  xdotool mousemove "$x" "$y" click 1
}

cd "$work"
cp "$example" experiment.qvr
"$qvrtool" render experiment.qvr -o "$keep/still.png" --no-run
"$qvrtool" render experiment.qvr -o "$keep/run.png"

step "starting raybench with the example"
"$raybench" experiment.qvr >"$work/raybench.log" 2>&1 &
editor=$!
pids+=("$editor")
window=$(timeout 30 xdotool search --sync --onlyvisible --classname raybench | head -1) || fail "no editor window"
wait_for_picture "$keep/still.png" start >/dev/null || fail "the example is not on the screen"
read -r wx wy < <("$locator" find "$keep/still.png" "$keep/start.png")
step "work area at $wx,$wy"

step "slow run at the default pace"
click_run
sleep 0.5
shot half-a-second
work_area_of half-a-second half-a-second-area
same half-a-second-area still && fail "no light after half a second of a slow run"
same half-a-second-area run && fail "the slow run was complete after half a second"
wait_for_picture "$keep/run.png" slow-run-end >/dev/null || fail "the slow run did not end with the whole light"

step "a ray near the bottom edge, pointing up"
click_tool 1 slow-run-end
drag 40 590 40 570
keys_to "$window" alt+r z  # slow run off
click_run
sleep 0.5
shot edge
work_area_of edge edge-area
# A line leaves out its last pixel, so the light ends in row 1 when it meets the
# edge y = 0.
top=$(convert "$keep/edge-area.png" -crop 5x2+38+0 +repage txt:- | grep -c '#FF0000' || true)
((top > 0)) || fail "the ray's light does not reach the top edge"

step "live mode: a drag of a mirror, then the release"
keys_to "$window" alt+r d
drag 400 400 400 420
sleep 0.5
shot released
work_area_of released released-area
click_run
sleep 0.5
shot run-again
work_area_of run-again run-again-area
same released-area run-again-area || fail "after the release the screen is not the picture of a run"

step "live mode: a click on empty space keeps the light"
xdotool mousemove $((wx + 760)) $((wy + 580)) click 1
keys_to "$window" alt+f s
saved() { ! cmp -s experiment.qvr "$example"; }
wait_for 30 saved || fail "the experiment was not saved"
"$qvrtool" render experiment.qvr -o "$keep/after-click.png"
wait_for_picture "$keep/after-click.png" clicked >/dev/null || fail "the light after the click differs from qvrtool render"
step "passed"
