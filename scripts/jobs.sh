# Sourced by run, test and screenshots: how many jobs the build (and the tests) run, every core
# unless JOBS=N says otherwise. A JOBS that is no whole number above 0 ends the script.
# Usage: jobs=$(build_jobs NAME)   (NAME is the script, for the message)
build_jobs() {
  local jobs=${JOBS:-$(nproc)}
  if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "scripts/$1: JOBS must be a whole number of jobs above 0, not '$jobs'" >&2
    return 2
  fi
  echo "$jobs"
}
