#!/bin/bash
# Runs a command under its own virtual X server with the openbox window
# manager, then ends both. Usage: run-with-xvfb.sh COMMAND [ARG...]
set -uo pipefail

for display in $(seq 90 190); do
  if [ ! -e "/tmp/.X11-unix/X$display" ] && [ ! -e "/tmp/.X$display-lock" ]; then break; fi
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

export DISPLAY=":$display"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
if ! xdpyinfo >/dev/null 2>&1; then echo "Xvfb did not start on $DISPLAY" >&2; exit 1; fi

if [ "${VELMORA_NO_WM:-}" != 1 ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

"$@"
