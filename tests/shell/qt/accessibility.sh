#!/bin/bash
# The window program as a screen reader meets it: its accessibility tree read
# over AT-SPI while it is driven by real key strokes (accessibility.py).
# Starts a session bus of its own (a socket in a folder of this test's own)
# and the accessibility bus on it, and ends both by their ids. Run under
# run-with-xvfb.sh. Usage: accessibility.sh VELMORA
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
velmora="$(realpath "$1")"
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in "$python" "$launcher" /usr/bin/dbus-daemon; do
  [ -x "$tool" ] || { echo "accessibility: $tool is missing (scripts/deps/gui-tests.txt)" >&2; exit 1; }
done

work="$(mktemp -d)"
bus_pid=
launcher_pid=
# The processes whose parent is $1, from /proc (the field after the name).
children_of() {
  local stat line fields
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$stat" || continue
    read -ra fields <<<"${line##*) }"
    if [ "${fields[1]:-}" = "$1" ]; then
      stat="${stat#/proc/}"
      echo "${stat%/stat}"
    fi
  done
}
# What the accessibility bus started: its own bus daemon and what that bus
# activated (the registry), ended by their ids once the buses are down.
descendants() {
  local child
  for child in $(children_of "$1"); do
    echo "$child"
    descendants "$child"
  done
}
cleanup() {
  local started=() pid
  local -A names=()
  [ -n "$launcher_pid" ] && mapfile -t started < <(descendants "$launcher_pid")
  for pid in "${started[@]}"; do names[$pid]="$(cat "/proc/$pid/comm" 2>/dev/null)"; done
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  if [ -n "$launcher_pid" ]; then
    # The launcher ends with the session bus and takes its bus along.
    for _ in $(seq 100); do kill -0 "$launcher_pid" 2>/dev/null || break; sleep 0.05; done
    kill "$launcher_pid" 2>/dev/null
  fi
  # Only those still running under the name they had, not a new process
  # that took an id meanwhile.
  for pid in "${started[@]}"; do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "${names[$pid]:-}" ] && kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

/usr/bin/dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" \
  --print-address=3 3>"$work/address" 2>/dev/null &
bus_pid=$!
for _ in $(seq 200); do
  [ -s "$work/address" ] && break
  sleep 0.05
done
[ -s "$work/address" ] || { echo "accessibility: the session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/address")"
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
# Qt's own texts as the program shows them to a Russian user.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
mkdir "$work/run"
"$python" "$here/accessibility.py" "$velmora" "$work/run"
