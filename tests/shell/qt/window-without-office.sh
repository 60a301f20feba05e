#!/bin/bash
# The window, once shown, has loaded no UNO library and not the LibreOffice
# plugin: nothing has been delivered yet. Nor, once active with another
# program's text on the clipboard, Qt's SVG renderer or an image format
# plugin: its pictures come drawn by the build, and the paste action asks
# the clipboard for text alone. Run under run-with-xvfb.sh.
# Usage: window-without-office.sh VELMORA
set -uo pipefail
velmora="$(realpath "$1")"
failed=0
fail() { echo "$*" >&2; failed=1; }
work="$(mktemp -d)"
pid=
owner=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$owner" ] && kill -KILL "$owner" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

printf '1234,50' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
owner=$!
for _ in $(seq 100); do
  [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "1234,50" ] && break
  sleep 0.05
done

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
  # Activated, its focus moves into the amount field, and the edit actions
  # look at the clipboard; a moment for that.
  timeout 5 xdotool search --onlyvisible --pid "$pid" --name '^Orlinex Velmora$' windowactivate --sync >/dev/null 2>&1
  sleep 0.3
  loaded="$(grep -oE '/(libQt6Svg\.so[.0-9]*|imageformats/[^/]+\.so|iconengines/[^/]+\.so)$' "/proc/$pid/maps" | sort -u)"
  [ -z "$loaded" ] || fail "the window loaded for its pictures or the clipboard:" $loaded
else
  fail "the main window was not shown"
fi
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
wait "$pid" 2>/dev/null
pid=
exit "$failed"
