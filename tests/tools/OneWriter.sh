#!/usr/bin/env bash
# One data folder, one writer: while one app runs on a folder (here stopped just after it saved a
# find), a second app on the same folder is refused with status 1 and the holder's process
# number, and writes nothing; the find stays saved, and once the first app is gone the folder
# can be used again.
#   OneWriter.sh MUDDLE SCENARIO WORK_FOLDER
set -uo pipefail
muddle=$1
scenario=$2
work=$3
rm -rf "$work"
mkdir -p "$work/data"
data=$work/data
find_saved() { grep -q '"collected":true' "$data/achievements.json" 2>/dev/null; }
fail() {
  echo "one writer: $*" >&2
  [[ -n "${first:-}" ]] && kill -KILL "$first" 2>/dev/null
  cat "$work/first.txt" >&2 2>/dev/null
  exit 1
}

"$muddle" --headless --data-dir "$data" --scenario "$scenario" >"$work/first.txt" 2>&1 &
first=$!
# Until the first app has saved its find (at most two minutes, for slow sanitizer builds).
for _ in $(seq 1200); do
  find_saved && break
  kill -0 "$first" 2>/dev/null || fail "the first app ended before it saved its find"
  sleep 0.1
done
find_saved || fail "the first app never saved its find"
kill -STOP "$first"
kill -0 "$first" 2>/dev/null || fail "the first app ended too soon"
before=$(cd "$data" && md5sum ./*.json)

out=$(timeout 120 "$muddle" --headless --frames 5 --data-dir "$data" 2>&1)
status=$?
[[ $status -eq 1 ]] || fail "the second app ended with status $status, not 1: $out"
[[ "$out" == *"the data folder $data is in use by process $first"* ]] || fail "the second app said: $out"
after=$(cd "$data" && md5sum ./*.json)
[[ "$before" == "$after" ]] || fail "the second app changed the saves"

kill -KILL "$first"
wait "$first" 2>/dev/null
find_saved || fail "the find was lost"
# The lock went with the process: the folder serves the next app, which keeps the find.
out=$(timeout 120 "$muddle" --headless --frames 5 --data-dir "$data" 2>&1) || fail "the folder stayed locked: $out"
find_saved || fail "the next app lost the find"
rm -rf "$work"
