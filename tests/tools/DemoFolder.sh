#!/usr/bin/env bash
# The demo never plays in the family's data folder: without --data-dir it runs in a fresh folder
# of its own, removed afterwards; with --data-dir it passes on a folder it has already played in.
#   DemoFolder.sh MUDDLE WORK_FOLDER
set -uo pipefail
muddle=$1
work=$2
rm -rf "$work"
mkdir -p "$work/xdg"
fail() {
  echo "demo folder: $*" >&2
  exit 1
}
out=$(XDG_DATA_HOME="$work/xdg" timeout 300 "$muddle" --headless --demo 2>&1) || fail "the demo failed: $out"
[[ -e "$work/xdg/wondrous-muddle" ]] && fail "the demo wrote into the user's data folder"
own=$(printf '%s\n' "$out" | sed -n 's/.*data folder \(.*\) (the demo.s own, removed now)$/\1/p')
[[ -n "$own" ]] || fail "the summary names no folder of the demo's own: $out"
[[ -e "$own" ]] && fail "the demo's own folder $own is still there"
for run in first second; do
  out=$(timeout 300 "$muddle" --headless --demo --data-dir "$work/used" 2>&1) || fail "the $run demo on one folder failed: $out"
done
[[ -e "$work/used/achievements.json" ]] || fail "the demo with --data-dir did not use that folder"
rm -rf "$work"
