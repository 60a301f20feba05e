#!/bin/bash
# velmora --help and --version print and end with status 0 without any
# display; other command lines start the window as before.
# Usage: command-line.sh VELMORA
set -uo pipefail
velmora="$(realpath "$1")"
failed=0
fail() { echo "$*" >&2; failed=1; }
# shellcheck source=../../support/window-process.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../support/window-process.sh"

for option in --help -h; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$velmora" "$option")"
  status=$?
  [ "$status" -eq 0 ] || fail "$option: exit status $status"
  grep -q '^Использование: velmora' <<<"$out" || fail "$option: no usage line in: $out"
done
for option in --version -V; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$velmora" "$option")"
  status=$?
  [ "$status" -eq 0 ] || fail "$option: exit status $status"
  [ "$out" = "velmora 1.6" ] || fail "$option: printed '$out'"
done
# Written to a closed output, the text is lost: that is an error.
if env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$velmora" --help >/dev/full 2>/dev/null; then
  fail "--help into a full device: exit status 0"
fi

# Told to use X11 where there is no X server, the program says so in Russian
# and fails before Qt could end it with its own message; the "w" mode too.
for args in "" "w"; do
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$velmora" $args 2>&1 >/dev/null)"
  status=$?
  [ "$status" -eq 1 ] || fail "xcb without DISPLAY ${args:+($args) }: exit status $status, expected 1: $err"
  [ "$err" = "velmora: окно не открыть: нет X-сервера (переменная DISPLAY не задана)." ] ||
    fail "xcb without DISPLAY ${args:+($args) }: said: $err"
done

# An unknown option starts the window, as any command line not beginning
# with w always has.
work="$(mktemp -d)"
(cd "$work" && exec env --default-signal QT_QPA_PLATFORM=offscreen "$velmora" --unknown) &
pid=$!
# Running means its signal handlers are in place (SIGTERM caught).
end_window_by_sigterm "$pid" "--unknown"
rm -rf "$work"
exit "$failed"
