#!/bin/bash
# Runs a command under its own virtual X server with the openbox window
# manager, then ends both. Usage: run-with-xvfb.sh COMMAND [ARG...]
set -uo pipefail

# Xvfb picks a free display itself and writes its number to a file, so
# that tests running side by side never race for one.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -f "$display_file"
}
trap cleanup EXIT

for _ in $(seq 200); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
display="$(head -n1 "$display_file" 2>/dev/null)"
if [ -z "$display" ]; then echo "Xvfb did not start" >&2; exit 1; fi
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
if ! xdpyinfo >/dev/null 2>&1; then echo "Xvfb did not start on $DISPLAY" >&2; exit 1; fi

if [ "${VELMORA_NO_WM:-}" != 1 ]; then
  openbox_log="$(mktemp)"
  openbox --sm-disable >"$openbox_log" 2>&1 &
  openbox_pid=$!
  # Tests that need the window manager's stacking list must not start
  # before it manages windows; a busy machine can take a while.
  wm_ready=
  for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then wm_ready=1; break; fi
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$wm_ready" ]; then
    echo "openbox did not start on $DISPLAY; its output:" >&2
    cat "$openbox_log" >&2
    rm -f "$openbox_log"
    exit 1
  fi
  rm -f "$openbox_log"
fi

"$@"
