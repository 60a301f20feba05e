#!/bin/bash
# Runs a command under its own headless Wayland compositor (weston) with
# XWayland, as a GNOME session has it: the command sees WAYLAND_DISPLAY and
# DISPLAY (XWayland's, started by weston when first connected to) and a
# private XDG_RUNTIME_DIR. Weston ends with the command, by its own id.
# Usage: run-with-weston.sh COMMAND [ARG...]
set -uo pipefail
if ! command -v weston >/dev/null || ! command -v Xwayland >/dev/null; then
  echo "weston and xwayland are not installed (scripts/deps/gui.txt)" >&2
  exit 1
fi

runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="velmora-weston-$$-$RANDOM"
log="$runtime/weston.log"
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$weston_pid" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --xwayland >"$log" 2>&1 &
weston_pid=$!
display=
for _ in $(seq 200); do
  display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1)"
  [ -S "$runtime/$socket" ] && [ -n "$display" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ] || [ "$(stat -c %u "$runtime/$socket")" != "$(id -u)" ] || [ -z "$display" ]; then
  echo "weston did not open its socket and XWayland's display within 10 s:" >&2
  cat "$log" >&2
  exit 1
fi

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY="$display" "$@"
