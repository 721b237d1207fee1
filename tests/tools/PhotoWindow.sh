#!/usr/bin/env bash
# The camera button in the real window, under a virtual X server (run inside xvfb-run): with the
# page picker's Page06 in view, a click on the button keeps a PNG of the window's size in the
# pictures folder given, and none anywhere else; the window goes on drawing after it.
#   PhotoWindow.sh MUDDLE WORK_FOLDER
set -euo pipefail
muddle=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/pictures"
echo '{"hasBook": true}' >"$work/data/settings.json"

fail() {
  echo "photo window: $*" >&2
  cat "$work/out.txt" >&2 || true
  exit 1
}

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$muddle" --verbose --page-picker --data-dir "$work/data" --pictures-dir "$work/pictures" >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=WindowWait.sh
source "$(dirname "$0")/WindowWait.sh"
photos() { compgen -G "$work/pictures/wondrous-muddle-*.png"; }

until_shown "the started app's title" titled "^The Wondrous Muddle: no page in view$"
window=$(xdotool search --name "^The Wondrous Muddle" | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key 5  # the fifth page target: Page06
until_shown "Page06 in the title" titled "^The Wondrous Muddle: Page06 "
# Window units, origin top left; the window is 540 x 960 and the button's middle 55, 150.
take_photo() {
  photos && return 0
  xdotool mousemove --window "$window" 55 150 click 1
  return 1
}
until_shown "a photo in the pictures folder" take_photo
until_shown "the photo in the log" grep -q "Photo kept in $work/pictures/" "$work/out.txt"
# The window still answers: the next page shows in its title.
xdotool key Right
until_shown "the next page in the title" titled "^The Wondrous Muddle: BiopicPage "

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "muddle ended with status $status"
photo=$(photos | head -n 1)
size=$(od -An -tu1 -j16 -N8 "$photo" | tr -s ' ' | sed 's/^ //')
[[ "$size" == "0 0 2 28 0 0 3 192" ]] || fail "the photo is not 540 x 960: $size"
rm -rf "$work"
echo "photo window: passed"
