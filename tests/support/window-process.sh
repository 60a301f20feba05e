# Sourced by the tests that run the window program as a process. The
# sourcing script defines fail MESSAGE.

# Whether the kernel shows SIGTERM as caught by the process PID: the
# program's handlers are in place.
catches_sigterm() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && [ $(( 0x$mask >> 14 & 1 )) -eq 1 ]
}

# Waits up to 10 s for the window program PID, a job of the calling shell,
# to catch SIGTERM, then ends it with SIGTERM: it must end with status 0.
# A program that ended before fails too. WHAT names the run in the failure.
end_window_by_sigterm() {
  local pid=$1 what=$2
  for _ in $(seq 200); do
    catches_sigterm "$pid" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid" || fail "$what: the window did not end with status 0"
  else
    wait "$pid"
    fail "$what: the window ended at once (status $?) instead of showing"
  fi
}
