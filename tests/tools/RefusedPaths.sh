#!/usr/bin/env bash
# Paths `muddle` cannot work with are refused at once, in one line, with status 1: a data folder
# that cannot be written, any path flag given an empty path, and a scenario that does not exist,
# dangles, loops or is a FIFO. None of them may "pass" having run nothing.
#   RefusedPaths.sh MUDDLE WORK_FOLDER
set -uo pipefail
muddle=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
ln -s "$work/nowhere" "$work/dangling.scn"
ln -s "$work/looping.scn" "$work/looping.scn"
mkfifo "$work/fifo.scn"
failed=0

# expect MESSAGE ARG...: muddle ARG... ends with status 1 and prints one line holding MESSAGE.
expect() {
  local message=$1
  shift
  local out status
  out=$(timeout 60 "$muddle" "$@" 2>&1)
  status=$?
  if [[ $status -ne 1 || "$out" != *"$message"* || $(printf '%s\n' "$out" | wc -l) -ne 1 ]]; then
    echo "refused paths: muddle $* gave status $status and:" >&2
    printf '%s\n' "$out" >&2
    echo "(expected status 1 and one line with: $message)" >&2
    failed=1
  fi
}

data=$work/data
expect "the data folder /proc/1 cannot be written" --headless --frames 1 --data-dir /proc/1
expect "--data-dir needs a folder, not an empty path" --headless --frames 1 --data-dir ""
expect "muddle soak: --data-dir needs a folder, not an empty path" soak --frames 1 --data-dir ""
# Every other path flag the same way: an empty path would quietly mean the default, or nothing.
expect "--cache-dir needs a folder, not an empty path" --headless --frames 1 --data-dir "$data" --cache-dir ""
expect "--pictures-dir needs a folder, not an empty path" --headless --frames 1 --data-dir "$data" --pictures-dir ""
expect "--screenshot needs a folder, not an empty path" --headless --frames 1 --data-dir "$data" --screenshot ""
expect "--record needs a file, not an empty path" --headless --frames 1 --data-dir "$data" --record ""
expect "--video needs a video file or a folder of pictures, not an empty path" --headless --frames 1 --data-dir "$data" --video ""
expect "muddle soak: the data folder /proc/1 cannot be written" soak --frames 1 --data-dir /proc/1
expect "--scenario needs a scenario file, not an empty path" --data-dir "$data" --scenario ""
expect "cannot open scenario $work/missing.scn: it does not exist" --data-dir "$data" --scenario "$work/missing.scn"
expect "cannot open scenario $work/dangling.scn: it is a link to nothing" --data-dir "$data" --scenario "$work/dangling.scn"
expect "cannot open scenario $work/looping.scn: it is a looping link" --data-dir "$data" --scenario "$work/looping.scn"
expect "cannot open scenario $work/fifo.scn: it is not a regular file" --data-dir "$data" --scenario "$work/fifo.scn"
if [[ -e "$data" ]]; then
  echo "refused paths: a refused scenario still made the data folder" >&2
  failed=1
fi
[[ $failed -eq 0 ]] && rm -rf "$work"
exit $failed
