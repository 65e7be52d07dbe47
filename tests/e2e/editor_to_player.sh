#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole road through the real programs on a real X server: draw a ray and a plane
# mirror across it in raybench with pointer and key events, run, save through the
# dialog, generate a player, start it, and compare both programs' work areas on the
# screen with qvrtool's pictures of the saved file, pixel for pixel.
# Usage: editor_to_player.sh RAYBENCH QVRTOOL SCREEN_LOCATOR KEEP_DIR
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing, or
# fails then when CI is set.
set -euo pipefail
raybench=$1 qvrtool=$2 locator=$3 keep=$4

source "$(dirname "$0")/x_session.sh"

# The start folder holds no player file, so the editor takes the one beside it.
cd "$work"
step "starting raybench"
"$raybench" >"$work/raybench.log" 2>&1 &
editor=$!
pids+=("$editor")
window=$(timeout 30 xdotool search --sync --onlyvisible --classname raybench | head -1) || fail "no editor window"
work_area_shown() { shot start && "$locator" work-area "$keep/start.png" >/dev/null; }
wait_for 30 work_area_shown || fail "no black work area on the screen"
read -r wx wy < <("$locator" work-area "$keep/start.png")
step "work area at $wx,$wy"

step "drawing a light ray and a plane mirror across it"
click_tool 1 start
drag 150 320 330 300
shot ray-drawn
click_tool 10 ray-drawn
drag 560 150 480 470
# A click on empty space selects nothing, so no handles stay on the picture.
xdotool mousemove $((wx + 60)) $((wy + 560)) click 1

step "running (slow run off first)"
keys_to "$window" alt+r z
keys_to "$window" alt+r k

step "saving through the dialog"
keys_to "$window" alt+f a
wait_for 30 dialog_window >/dev/null || fail "no save dialog"
xdotool windowfocus --sync "$(dialog_window)"
xdotool type --delay 20 "$work/ray-mirror.qvr"
xdotool key Return
wait_for 30 test -s "$work/ray-mirror.qvr" || fail "the experiment was not saved"
wait_for 30 bash -c "! xdotool search --onlyvisible --classname raybench | grep -vqx $window" || fail "the save dialog stayed"

step "comparing the editor's work area with qvrtool's picture"
"$qvrtool" render "$work/ray-mirror.qvr" -o "$keep/expected-run.png"
"$qvrtool" render "$work/ray-mirror.qvr" -o "$keep/expected-still.png" --no-run
"$qvrtool" check "$work/ray-mirror.qvr" | grep -q '"gx":1,"jz":1' || fail "the saved file does not hold one ray and one mirror"
wait_for_picture "$keep/expected-run.png" editor-run >/dev/null || fail "the editor's work area differs from qvrtool render"
read -r ex ey < <("$locator" find "$keep/expected-run.png" "$keep/editor-run.png")
[[ "$ex $ey" == "$wx $wy" ]] || fail "the picture is at $ex,$ey, not on the work area"

step "generating a player"
keys_to "$window" alt+f e
wait_for 30 dialog_window >/dev/null || fail "no generation dialog"
xdotool windowfocus --sync "$(dialog_window)"
# The dialog adds its default suffix .exe to a name without one.
xdotool type --delay 20 "$work/ray-mirror-player"
xdotool key Return
wait_for 30 test -x "$work/ray-mirror-player.exe" || fail "no executable generated"
pan=$(dirname "$raybench")/quarnex.pan
experiment_size=$(stat -c %s "$work/ray-mirror.qvr")
# The player file, the saved experiment, then the trailer: a 16-byte magic and the
# experiment's length, 8 bytes little-endian.
whole_program_written() {
  test "$(stat -c %s "$work/ray-mirror-player.exe")" -eq $(($(stat -c %s "$pan") + experiment_size + 24))
}
wait_for 30 whole_program_written || fail "the generated program is not the player, the experiment and the trailer"
cmp -n "$(stat -c %s "$pan")" "$pan" "$work/ray-mirror-player.exe" || fail "the generated program does not start with quarnex.pan"
cmp <(tail -c +$(($(stat -c %s "$pan") + 1)) "$work/ray-mirror-player.exe" | head -c "$experiment_size") "$work/ray-mirror.qvr" || fail "the generated program does not hold the saved experiment after the player"
cmp <(tail -c 24 "$work/ray-mirror-player.exe" | head -c 16) <(printf '\0QVR-EXPERIMENT\377') || fail "the generated program does not end with the trailer's magic"
recorded=$(tail -c 8 "$work/ray-mirror-player.exe" | od -An -tu8 --endian=little | tr -d ' ')
((recorded == experiment_size)) || fail "the trailer records $recorded bytes, not the experiment's $experiment_size"

# The editor goes, so that only the player is on the screen.
kill "$editor"
wait "$editor" 2>/dev/null || true

step "starting the generated program"
"$work/ray-mirror-player.exe" >"$work/player.log" 2>&1 &
player=$!
pids+=("$player")
timeout 30 xdotool search --sync --onlyvisible --pid "$player" >/dev/null || fail "no player window"
# Its about window opens over it at start; Escape closes it.
player_window_count() { test "$(xdotool search --onlyvisible --pid "$player" | wc -l)" "$@"; }
wait_for 30 player_window_count -ge 2 || fail "no about window"
about=$(xdotool search --onlyvisible --pid "$player" | tail -1)
keys_to "$about" Escape
wait_for 30 player_window_count -eq 1 || fail "the about window stayed"
step "comparing the player's work area with qvrtool's picture"
# Live mode is on at start, so the light is there at once.
wait_for_picture "$keep/expected-run.png" player-start >/dev/null || fail "the player's work area differs from qvrtool render"

step "running in the player"
read -r rx ry < <("$locator" run-button "$keep/player-start.png") || fail "no run button in the player"
xdotool mousemove "$rx" "$ry" click 1
wait_for_picture "$keep/expected-run.png" player-run >/dev/null || fail "the player's light paths differ from qvrtool render"
step "passed"
