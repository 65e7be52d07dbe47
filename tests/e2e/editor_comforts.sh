#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's comforts on a real X server, with real pointer and key events: Ctrl+Z
# takes back a drag, Ctrl+S saves the named file, and 导出图片... writes the work
# area through its dialog, and a .qvr file dragged from another window and dropped on
# the editor with unsaved changes opens after the save question. Every picture is compared with
# qvrtool's, pixel for pixel.
# Usage: editor_comforts.sh RAYBENCH QVRTOOL SCREEN_LOCATOR EXAMPLE DROPPED DRAG_SOURCE KEEP_DIR
# EXAMPLE holds a mirror at (400, 400) of the work area; DROPPED is another
# experiment; DRAG_SOURCE is a window that drags a file when pressed.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing, or
# fails then when CI is set.
set -euo pipefail
raybench=$1 qvrtool=$2 locator=$3 example=$4 dropped=$5 drag_source=$6 keep=$7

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

step "a .qvr file dragged from another window and dropped on the work area, after an unsaved drag"
drag 400 440 400 400
click_empty
wait_for_picture "$keep/still.png" dragged-back >/dev/null || fail "the drag back did not bring the mirror back"
"$qvrtool" render "$dropped" -o "$keep/dropped-still.png" --no-run
"$drag_source" "$dropped" >"$work/drag-source.log" 2>&1 &
pids+=($!)
source_window=$(timeout 30 xdotool search --sync --onlyvisible --name file_drag_source | head -1) ||
  fail "no window to drag from"
eval "$(xdotool getwindowgeometry --shell "$source_window")"
xdotool mousemove $((X + 60)) $((Y + 60)) mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((X + 60 + (wx + 400 - X - 60) * i / 10)) $((Y + 60 + (wy + 300 - Y - 60) * i / 10))
  sleep 0.05
done
xdotool mouseup 1
# The experiment on the screen differs from the file saved: the save question comes first.
wait_for 30 dialog_window >/dev/null || fail "no save question after the drop"
xdotool windowfocus --sync "$(dialog_window)"
xdotool key alt+n
wait_for_picture "$keep/dropped-still.png" dropped >/dev/null || fail "the dropped file is not on the screen"
step "passed"
