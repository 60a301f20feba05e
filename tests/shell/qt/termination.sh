#!/bin/bash
# SIGTERM, SIGHUP and SIGINT end the window program as its close box does:
# the rate is written to Saved.dat and the exit status is 0; when it cannot
# be written, the warning goes to standard error and the status is 1. A hang-up that
# was ignored at start (nohup) stays ignored.
# Usage: termination.sh VELMORA
set -uo pipefail
velmora="$(realpath "$1")"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The program's handlers are in place once the kernel shows the three
# signals as caught.
handlers_installed() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] || return 1
  local wanted=$(( (1 << (15 - 1)) | (1 << (1 - 1)) | (1 << (2 - 1)) ))
  [ $(( 0x$mask & wanted )) -eq "$wanted" ]
}

# shellcheck source=../../support/window-process.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../support/window-process.sh"

failed=0
for signal in TERM HUP INT; do
  dir="$work/$signal"
  mkdir "$dir"
  # A shell starts background jobs with SIGINT ignored, which the program
  # keeps; this one is started with every signal at its default.
  (cd "$dir" && exec env --default-signal "$velmora") &
  pid=$!
  for _ in $(seq 200); do
    handlers_installed "$pid" && break
    sleep 0.05
  done
  if ! handlers_installed "$pid"; then
    echo "SIG$signal: the program did not install its handlers within 10 s" >&2
    failed=1
    continue
  fi
  kill -"$signal" "$pid"
  ended=0
  for _ in $(seq 200); do
    if ! kill -0 "$pid" 2>/dev/null; then ended=1; break; fi
    sleep 0.05
  done
  if [ "$ended" -ne 1 ]; then
    echo "SIG$signal: the program still runs 10 s after the signal" >&2
    failed=1
    continue
  fi
  wait "$pid"
  status=$?
  pid=
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal: exit status $status, expected 0" >&2
    failed=1
  fi
  if [ "$(cat "$dir/Saved.dat" 2>/dev/null)" != "18" ]; then
    echo "SIG$signal: Saved.dat was not written with the rate 18" >&2
    failed=1
  fi
done
# Started with SIGHUP ignored (nohup), the program keeps ignoring it.
dir="$work/nohup"
mkdir "$dir"
(cd "$dir" && exec env --default-signal --ignore-signal=HUP "$velmora") &
pid=$!
for _ in $(seq 200); do
  catches_sigterm "$pid" && break
  sleep 0.05
done
if catches_sigterm "$pid"; then
  kill -HUP "$pid"
  sleep 0.5
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "a hang-up ignored at start ended the program" >&2
    failed=1
  else
    kill -TERM "$pid"
    wait "$pid" || { echo "SIGTERM after the ignored hang-up: status $?" >&2; failed=1; }
  fi
else
  echo "nohup: the program did not install its handlers within 10 s" >&2
  failed=1
fi
pid=

# "Saved.dat" cannot be written (a directory has its name): SIGTERM still
# ends the program within 5 s, the warning goes to standard error instead of
# a box nobody may answer, and the exit status is 1.
dir="$work/unwritable"
mkdir -p "$dir/Saved.dat"
(cd "$dir" && exec env --default-signal "$velmora" 2>"$work/unwritable.err") &
pid=$!
for _ in $(seq 200); do
  handlers_installed "$pid" && break
  sleep 0.05
done
if handlers_installed "$pid"; then
  kill -TERM "$pid"
  ended=0
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then ended=1; break; fi
    sleep 0.05
  done
  if [ "$ended" -ne 1 ]; then
    echo "unwritable Saved.dat: the program still runs 5 s after SIGTERM" >&2
    failed=1
  else
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 1 ] || { echo "unwritable Saved.dat: exit status $status, expected 1" >&2; failed=1; }
    grep -q "Не удается создать файл для сохранения." "$work/unwritable.err" ||
      { echo "unwritable Saved.dat: no warning on standard error" >&2; failed=1; }
  fi
else
  echo "unwritable Saved.dat: the program did not install its handlers within 10 s" >&2
  failed=1
fi

exit "$failed"
