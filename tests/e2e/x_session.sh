# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: a scratch folder, an X server of their own
# (Xvfb), screenshots, waiting, and pointer and key helpers. Source it after
# setting raybench, locator and keep; it starts Xvfb and exports DISPLAY.
# The pointer helpers take work-area pixels and need wx, wy: the work area's
# top-left corner on the screen.

source "$(dirname "${BASH_SOURCE[0]}")/../support/skip_or_fail.sh"
for needed in Xvfb xdotool import; do
  if ! command -v "$needed" >/dev/null; then
    skip_or_fail "$needed is not installed (scripts/install-deps.sh --tests installs it)"
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$(date +%T)] $*"; }
fail() {
  echo "FAIL: $*"
  shot failure || true
  for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
  echo "screenshots kept in $keep"
  exit 1
}

# Runs "$@" every 0.2 s until it succeeds, for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

shot() { import -window root "$keep/$1.png"; }

# Waits until the screen shows the picture $1 somewhere, pixel for pixel; prints where.
wait_for_picture() {
  local picture=$1 name=$2
  local deadline=$((SECONDS + 30))
  until shot "$name" && "$locator" find "$picture" "$keep/$name.png" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.3
  done
}

rm -rf "$keep" && mkdir -p "$keep"

step "starting Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 30 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME XAUTHORITY
export XDG_RUNTIME_DIR=$work/runtime
# The scripts type the accelerators of the Chinese menus: the programs follow a Chinese
# locale.
export LANG=zh_CN.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
mkdir -m 700 "$XDG_RUNTIME_DIR"

click_tool() {
  local x y
  read -r x y < <("$locator" tool "$1" "$keep/$2.png") || fail "tool $1 not on the screen"
  xdotool mousemove "$x" "$y" click 1
}
# A press, a pointer move in steps and a release, in work-area pixels.
drag() {
  local x0=$((wx + $1)) y0=$((wy + $2)) x1=$((wx + $3)) y1=$((wy + $4))
  xdotool mousemove "$x0" "$y0" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i / 8))
  done
  xdotool mouseup 1
}
# Keys to the window that has the focus, once that window is $1.
keys_to() {
  xdotool windowfocus --sync "$1"
  shift
  xdotool key --delay 80 "$@"
}
# A new visible window of the editor besides its main window: a dialog.
dialog_window() {
  xdotool search --onlyvisible --classname raybench | grep -vx "$window" | tail -1
}

