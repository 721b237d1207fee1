#!/usr/bin/env bash
# The window on a laptop's screen, under a virtual X server of 1280 x 800 (run inside xvfb-run):
# `muddle` opens portrait, 90 % of the screen's height, centred, with the page chooser's bar;
# resized to a landscape window, the app's screen is letterboxed and a click on the book
# question's Yes still answers it. The window's own frames are written as screenshots.
#   WindowFit.sh MUDDLE WORK_FOLDER
set -euo pipefail
muddle=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/shots"

fail() {
  echo "window fit: $*" >&2
  echo "--- muddle's output:" >&2
  cat "$work/out.txt" >&2 || true
  exit 1
}

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$muddle" --data-dir "$work/data" --screenshot "$work/shots" --every 35 >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=WindowWait.sh
source "$(dirname "$0")/WindowWait.sh"
answered() { grep -q '"hasBook": true' "$work/data/settings.json"; }
shots() { [[ $(ls "$work/shots" | wc -l) -ge $1 ]]; }

until_shown "the page chooser's title" titled "^The Wondrous Muddle: no page in view$"
window=$(xdotool search --name "^The Wondrous Muddle" | head -n 1)
# 90 % of 800 is 720: 660 of the app's screen (9:16 is 371 wide) over the bar's 60, centred.
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Position: 454,40" <<<"$geometry" || fail "the window is not centred at 454,40: $geometry"
grep -q "Geometry: 371x720" <<<"$geometry" || fail "the window is not 371 x 720: $geometry"

# Landscape, 800 x 700: the app's screen is 360 x 640 in the middle (x from 220), the bar below.
xdotool windowsize --sync "$window" 800 700
until_shown "the resized window's picture" shots 3
# The Yes button lies at 30 % of the screen's width and 54 % of its height.
xdotool mousemove --window "$window" 327 346 click 1
until_shown "the answer in settings.json" answered

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "muddle ended with status $status"
echo "window fit: placed and sized as expected; the click after the resize answered the question"
