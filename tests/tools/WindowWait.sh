# Sourced by the window tests: waiting for what the window shows. Needs `pid` (the app's process)
# and `fail` (reports and exits).

# Waits for a condition the app shows (a window title, a recorded line), never for a set time; the
# bound only keeps a broken run from hanging.
until_shown() {
  local what=$1
  shift
  for _ in $(seq 1 600); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "muddle ended before $what"
    sleep 0.1
  done
  fail "never saw $what"
}
titled() { xdotool search --name "$1"; }
