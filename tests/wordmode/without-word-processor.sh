#!/bin/bash
# "velmora w" with no word processor to attach, as a process on an X server
# with a window manager (run under tests/support/run-with-xvfb.sh): its two
# boxes in order, and never the main window; exit status 0. A termination
# signal while a box waits ends the mode without writing "Saved.dat". With
# PLUGIN (the LibreOffice backend's file name) the mode has loaded it, and
# the UNO libraries with it, by the time it says there is no document.
# Usage: without-word-processor.sh VELMORA [PLUGIN]
set -uo pipefail
velmora="$(realpath "$1")"
plugin="${2:-}"
failed=0
fail() { echo "$*" >&2; failed=1; }
work="$(mktemp -d)"
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
# An office listening on the program's pipe would be found: not this test's.
if [ -e "/tmp/OSL_PIPE_$(id -u)_velmora" ]; then
  echo "an office listens on the pipe velmora: not run" >&2
  exit 77
fi

# The id of the program's one visible window once it has that title, within 20 s.
window_titled() {
  local title="$1" id
  for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || return 1
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

visible_titles() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xdotool getwindowname "$id" 2>/dev/null
  done
}

# Ends within 20 s; the exit status in status. Called in this shell, not
# in a command substitution: only the shell that started it can wait for it.
wait_for_end() {
  status="still running"
  for _ in $(seq 400); do
    if ! kill -0 "$pid" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ]; then
      wait "$pid"
      status=$?
      return 0
    fi
    sleep 0.05
  done
}

answer() {  # WINDOW: OK by the keyboard (XTEST: Qt takes no sent key events)
  timeout 10 xdotool windowfocus --sync "$1" >/dev/null 2>&1
  xdotool key Return
}

"$velmora" w >/dev/null 2>"$work/stderr" &
pid=$!
if box=$(window_titled "Ошибка"); then
  titles="$(visible_titles)"
  [ "$titles" = "Ошибка" ] || fail "beside the first box: $titles"
  if [ -n "$plugin" ]; then
    grep -q "/$plugin\$" "/proc/$pid/maps" || fail "the mode looked for the office without $plugin"
    grep -q '/libuno_cppu\.so' "/proc/$pid/maps" || fail "the plugin came without the UNO libraries"
  fi
  answer "$box"
  if box=$(window_titled "Velmora"); then
    titles="$(visible_titles)"
    [ "$titles" = "Velmora" ] || fail "beside the general error: $titles"
    answer "$box"
  else
    fail "no general error box after the first"
  fi
else
  fail "no box \"Ошибка\""
fi
wait_for_end
pid=
[ "$status" = "0" ] || fail "exit status: $status; standard error: $(head -c 2000 "$work/stderr")"
[ ! -e Saved.dat ] || fail "Saved.dat was written"

"$velmora" w >/dev/null 2>"$work/stderr" &
pid=$!
if window_titled "Ошибка" >/dev/null; then
  kill -TERM "$pid"
  wait_for_end
  [ "$status" != "still running" ] || fail "SIGTERM did not end the mode"
  pid=
  [ ! -e Saved.dat ] || fail "SIGTERM during the mode wrote Saved.dat"
else
  fail "no box \"Ошибка\" in the second run"
fi
exit "$failed"
