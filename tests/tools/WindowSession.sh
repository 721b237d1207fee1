#!/usr/bin/env bash
# The real window, under a virtual X server (run inside xvfb-run): `muddle --page-picker` opens its
# window, a number key chooses Page05, the mouse presses the hunt's Play button and then taps the
# bunny, after the parental gate behind the support mail was answered by typing and Enter. The session's recording shows what the app made of it, and replays headless to the
# same saved files.
#   WindowSession.sh MUDDLE WORK_FOLDER
set -euo pipefail
muddle=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/replay"
# A family that has said it owns the book: the first start's question stays away.
echo '{"hasBook": true}' >"$work/data/settings.json"
cp "$work/data/settings.json" "$work/replay/settings.json"
recording=$work/session.scn

fail() {
  echo "window session: $*" >&2
  echo "--- muddle's output:" >&2
  cat "$work/out.txt" >&2 || true
  echo "--- the recording:" >&2
  cat "$recording" >&2 || true
  exit 1
}

# In sanitizer builds the window's run skips the leak check at exit: the system's D-Bus client
# and the GL driver, unloaded by then, leave blocks of their own that cannot be told apart. The
# headless replay below, and the front end's own window test, keep the check.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$muddle" --page-picker --data-dir "$work/data" --record "$recording" >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=WindowWait.sh
source "$(dirname "$0")/WindowWait.sh"
recorded() { grep -qxF "$1" "$recording"; }

until_shown "the started app's title" titled "^The Wondrous Muddle: no page in view$"
window=$(xdotool search --name "^The Wondrous Muddle" | head -n 1)
xdotool windowfocus --sync "$window"
# First the grown-ups' sum behind the support mail, answered by typing into its field and Enter
# (99: no sum of the two-digit numbers it asks for, so nothing opens); then the menus closed.
click_and_see() {  # X Y in window units (origin top left), and the tap line the recording shows for it
  xdotool mousemove --window "$window" "$1" "$2" click 1
  until_shown "$3" recorded "$3"
}
click_and_see 485 55 "tap 485 905"      # the menu button
click_and_see 340 402 "tap 340 558"     # settings
click_and_see 380 160 "tap 380 800"     # the advanced tab
click_and_see 270 645 "tap 270 315"     # support
click_and_see 160 520 "tap 160 440"     # yes, leave the app
click_and_see 415 440 "tap 415 520"     # the gate's answer field
# Typing reaches the field once the window has turned its text input on, a frame after the field
# took the focus: a key typed before that is lost, so each is typed until the field shows it.
type_until_recorded() {  # KEY, and the field's text the recording shows once it arrived
  local key=$1 text=$2
  typed() {
    recorded "type Menus/ParentalGate/Panel/Sum/Answer $text" && return 0
    xdotool type "$key"
    sleep 0.5
    recorded "type Menus/ParentalGate/Panel/Sum/Answer $text"
  }
  until_shown "the answer $text typed" typed
}
type_until_recorded 9 9
type_until_recorded 9 99
xdotool key Return
until_shown "Enter" recorded "key return"
click_and_see 380 520 "tap 380 440"     # no, stay in the app
click_and_see 482 77 "tap 482 883"      # the settings' close button

xdotool key 4  # the fourth page target
until_shown "Page05 in the title" titled "^The Wondrous Muddle: Page05 \(4 of 28\)$"
until_shown "the page found in the recording" recorded "find Page05"

# Window units, origin top left; the window is 540 x 960.
xdotool mousemove --window "$window" 365 650 click 1
# Recorded as a tap at its screen point (origin bottom left), which the replay's Play button takes.
until_shown "the click on Play" recorded "tap 365 310"
# The pre-game window takes a moment to go, and takes the touches until then: tap until the bunny
# hears one.
tap_bunny() {
  grep -qE "^tap [0-9.]+ [0-9.]+ Master/Page05/Scene/Bunny$" "$recording" && return 0
  xdotool mousemove --window "$window" 270 480 click 1
  return 1
}
until_shown "the tap on the bunny" tap_bunny

kill -TERM "$pid"  # SDL turns it into the window's quit
status=0
wait "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "muddle ended with status $status"
grep -q "recorded the session in $recording" "$work/out.txt" || fail "no word of the recording"
# Without a sound card the sound libraries say nothing of their own; one line of ours does.
if grep -qE "^(ALSA lib|AL lib)" "$work/out.txt"; then fail "the sound libraries' own warnings came through"; fi

# The recording replays headless to the same state: the gate answered and closed, the menus
# closed, the hunt running, its page in view.
cat >>"$recording" <<'SCN'
expect active Master/Page05/Scene
expect inactive Menus/EyeSpyUI/PregameWindow
expect inactive Menus/ParentalGate
expect inactive Menus/LeaveAppMail
expect inactive Menus/SettingsMenu
expect text Menus/ParentalGate/Panel/Sum/Answer/Text "99"
SCN
"$muddle" --headless --data-dir "$work/replay" --scenario "$recording" >"$work/replay.txt" 2>&1 ||
  fail "the recording did not replay: $(cat "$work/replay.txt")"
# ... and to the same saved files, byte for byte.
for file in "$work"/data/*.json "$work"/replay/*.json; do
  name=$(basename "$file")
  cmp -s "$work/data/$name" "$work/replay/$name" || fail "the replay's $name differs from the window's"
done
echo "--- the recording:"
cat "$recording"
rm -rf "$work"
echo "window session: passed"
