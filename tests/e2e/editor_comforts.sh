#!/usr/bin/env bash
# The editor's comforts on a real X server, with real pointer and key events: Ctrl+Z
# takes back a drag, Ctrl+S saves the named file, and 导出图片... writes the work
# area through its dialog. Every picture is compared with qvrtool's, pixel for pixel.
# (A dropped file is left to the window tests: xdotool cannot drag a file.)
# Usage: editor_comforts.sh RAYBENCH QVRTOOL SCREEN_LOCATOR EXAMPLE KEEP_DIR
# EXAMPLE holds a mirror at (400, 400) of the work area.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -euo pipefail
raybench=$1 qvrtool=$2 locator=$3 example=$4 keep=$5

source "$(dirname "$0")/x_session.sh"

# Whether two 800 x 600 pictures are the same, pixel for pixel.
same() { "$locator" find "$1" "$2" >/dev/null 2>&1; }
# A click on empty space: nothing selected, so no handles stay on the picture.
click_empty() { xdotool mousemove $((wx + 760)) $((wy + 580)) click 1; }

cd "$work"
cp "$example" experiment.qvr
"$qvrtool" render experiment.qvr -o "$keep/still.png" --no-run

step "starting raybench with the example"
"$raybench" experiment.qvr >"$work/raybench.log" 2>&1 &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --classname raybench | head -1) || fail "no editor window"
wait_for_picture "$keep/still.png" start >/dev/null || fail "the example is not on the screen"
read -r wx wy < <("$locator" find "$keep/still.png" "$keep/start.png")
step "work area at $wx,$wy"

step "a drag of the mirror, then Ctrl+Z"
drag 400 400 400 440
click_empty
shot dragged
"$locator" find "$keep/still.png" "$keep/dragged.png" >/dev/null 2>&1 && fail "the drag changed nothing"
keys_to "$window" ctrl+z
click_empty
wait_for_picture "$keep/still.png" undone >/dev/null || fail "Ctrl+Z did not bring the picture before the drag back"

step "the drag again, then Ctrl+S"
drag 400 400 400 440
click_empty
keys_to "$window" ctrl+s
saved() { ! cmp -s experiment.qvr "$example"; }
wait_for 30 saved || fail "Ctrl+S did not save the named file"
"$qvrtool" render experiment.qvr -o "$keep/saved.png" --no-run
wait_for_picture "$keep/saved.png" after-save >/dev/null || fail "the saved file is not what the screen shows"

step "exporting the work area through the dialog"
keys_to "$window" alt+f i
wait_for 30 dialog_window >/dev/null || fail "no export dialog"
xdotool windowfocus --sync "$(dialog_window)"
xdotool type --delay 20 "$work/exported.png"
xdotool key Return
wait_for 30 test -s "$work/exported.png" || fail "the export wrote no file"
same "$work/exported.png" "$keep/saved.png" || fail "the exported PNG differs from qvrtool render"
step "passed"
