#!/bin/bash
# Drives the real program under X as a user would: types an amount, presses
# Enter, sends the phrase to the clipboard from the result dialog, reads it
# back, closes the window and checks "Saved.dat".
# Usage (inside an X session with a window manager): smoke.sh PATH_TO_VELMORA
set -uo pipefail
program="$1"
expected='1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)'

workdir="$(mktemp -d)"
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  rm -rf "$workdir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls COMMAND until it prints something, for at most 15 seconds.
wait_for() {
  local deadline=$((SECONDS + 15)) out
  while [ $SECONDS -lt $deadline ]; do
    out="$("$@" 2>/dev/null | head -n1)"
    if [ -n "$out" ]; then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}

cd "$workdir" || fail "no working directory"
"$program" >"$workdir/program.log" 2>&1 &
app_pid=$!

main_window="$(wait_for xdotool search --onlyvisible --name '^Orlinex Velmora$')" || fail "the main window did not appear"
xdotool windowactivate --sync "$main_window" >/dev/null 2>&1 || true
geometry="$(xdotool getwindowgeometry "$main_window" | sed -n 's/ *Geometry: //p')"
[ "$geometry" = "281x156" ] || fail "main window is $geometry, not 281x156"

sleep 0.3
xdotool type --delay 40 "1234.5"
xdotool key Return

dialog="$(wait_for xdotool search --onlyvisible --name '^Итог преобразований$')" || fail "the result dialog did not appear"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.3
# From "В Word", which has the focus: "В Excel", then "В буфер обмена".
xdotool key Tab Tab Return

deadline=$((SECONDS + 15))
clip=
while [ $SECONDS -lt $deadline ]; do
  clip="$(timeout 2 xclip -o -selection clipboard 2>/dev/null)"
  [ "$clip" = "$expected" ] && break
  sleep 0.1
done
[ "$clip" = "$expected" ] || fail "clipboard holds '$clip'"

xdotool windowactivate --sync "$main_window" >/dev/null 2>&1 || true
xdotool key --window "$main_window" alt+F4
deadline=$((SECONDS + 15))
while kill -0 "$app_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after its window closed"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"

[ -f Saved.dat ] || fail "no Saved.dat"
[ "$(cat Saved.dat)" = "18" ] || fail "Saved.dat holds '$(cat Saved.dat)'"
echo "PASS"
