#!/bin/bash
# The window, once shown, has loaded no UNO library and not the LibreOffice
# plugin: nothing has been delivered yet. Run under run-with-xvfb.sh.
# Usage: window-without-office.sh VELMORA
set -uo pipefail
velmora="$(realpath "$1")"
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

"$velmora" >/dev/null 2>&1 &
pid=$!
shown=0
for _ in $(seq 400); do
  kill -0 "$pid" 2>/dev/null || break
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Orlinex Velmora" ] && shown=1
  done
  [ "$shown" = 1 ] && break
  sleep 0.05
done
if [ "$shown" = 1 ]; then
  loaded="$(grep -oE '/(libuno_[a-z0-9]+\.so[.0-9]*|velmora-libreoffice\.so)$' "/proc/$pid/maps" | sort -u)"
  [ -z "$loaded" ] || fail "the window loaded before any delivery:" $loaded
else
  fail "the main window was not shown"
fi
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
wait "$pid" 2>/dev/null
pid=
exit "$failed"
