#!/bin/bash
# Drives the real program under X as a user would: types an amount, presses
# Enter, sends the phrase to the clipboard from the result dialog, reads it
# back, closes the window and checks "Saved.dat". The phrase stays on the
# clipboard after the program has ended: with a clipboard manager the
# manager holds it, without one the program's clipboard keeper does, until
# another program takes the clipboard. The program's output goes into a
# pipe whose reader sees its end when the window program ends: the keeper
# holds none of the program's descriptors, standard error and the ones a
# launcher passed on included.
# Usage (inside an X session with a window manager):
#   smoke.sh PATH_TO_VELMORA [PATH_TO_CLIPBOARD_MANAGER]
set -uo pipefail
program="$(realpath "$1")"
manager="${2:-}"
expected='1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)'

workdir="$(mktemp -d)"
app_pid=
manager_pid=
keeper_pid=
taker_pid=
reader_pid=
cleanup() {
  for pid in "$app_pid" "$manager_pid" "$keeper_pid" "$taker_pid" "$reader_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  done
  wait 2>/dev/null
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

# The program's clipboard keeper: its own file started with the keeper's argument.
keeper_pids() {
  local dir
  for dir in /proc/[0-9]*; do
    [ "$(readlink "$dir/exe" 2>/dev/null)" = "$program" ] || continue
    [ "$(tr '\0' ' ' <"$dir/cmdline" 2>/dev/null)" = "velmora --keep-clipboard " ] && echo "${dir#/proc/}"
  done
}

cd "$workdir" || fail "no working directory"
if [ -n "$manager" ]; then
  "$manager" >"$workdir/manager.log" 2>&1 &
  manager_pid=$!
  deadline=$((SECONDS + 15))
  until grep -q '^ready$' "$workdir/manager.log" || [ $SECONDS -ge $deadline ]; do sleep 0.05; done
  grep -q '^ready$' "$workdir/manager.log" || fail "the clipboard manager did not start: $(cat "$workdir/manager.log")"
fi
mkfifo "$workdir/output" || fail "no pipe for the program's output"
cat "$workdir/output" >"$workdir/program.log" &
reader_pid=$!
# Descriptor 3 as a launcher may leave it open to the program.
"$program" >"$workdir/output" 2>&1 3>"$workdir/output" &
app_pid=$!

main_window="$(wait_for xdotool search --onlyvisible --name '^Orlinex Velmora$')" || fail "the main window did not appear"
xdotool windowactivate --sync "$main_window" >/dev/null 2>&1 || true
geometry="$(xdotool getwindowgeometry "$main_window" | sed -n 's/ *Geometry: //p')"
# Drawn at 281x156 for an 8-point font, grown alike in both directions for the desktop's.
width="${geometry%x*}" height="${geometry#*x}"
[ "$width" -ge 281 ] && [ $((width * 156 * 100 / (height * 281))) -ge 95 ] &&
  [ $((width * 156 * 100 / (height * 281))) -le 105 ] || fail "main window is $geometry, not grown from 281x156"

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
deadline=$((SECONDS + 5))
while kill -0 "$reader_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
kill -0 "$reader_pid" 2>/dev/null && fail "the reader of the program's output saw no end 5 s after the program ended"
reader_pid=

[ -f Saved.dat ] || fail "no Saved.dat"
[ "$(cat Saved.dat)" = "18" ] || fail "Saved.dat holds '$(cat Saved.dat)'"

# Another X client reads the phrase after the program has ended.
clip="$(timeout 5 xclip -o -selection clipboard 2>/dev/null)"
[ "$clip" = "$expected" ] || fail "after the end the clipboard holds '$clip'"
keepers="$(keeper_pids)"
if [ -n "$manager" ]; then
  grep -qxF "saved: $expected" "$workdir/manager.log" || fail "the clipboard manager was not handed the phrase"
  [ -z "$keepers" ] || fail "a clipboard keeper runs beside the clipboard manager"
else
  [ "$(wc -w <<<"$keepers")" -eq 1 ] || fail "not one clipboard keeper: '$keepers'"
  keeper_pid="$keepers"
  # The keeper holds nothing of the program: no descriptor beyond the
  # standard three and its X connection, no working folder but the root.
  [ "$(readlink "/proc/$keeper_pid/cwd")" = / ] || fail "the keeper works in $(readlink "/proc/$keeper_pid/cwd")"
  descriptors="$(find "/proc/$keeper_pid/fd" -mindepth 1 | wc -l)"
  [ "$descriptors" -le 4 ] || fail "the keeper holds $descriptors descriptors: $(ls -l "/proc/$keeper_pid/fd")"
  # Another program takes the clipboard: the keeper ends.
  printf 'другой текст' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  taker_pid=$!
  deadline=$((SECONDS + 5))
  while kill -0 "$keeper_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  kill -0 "$keeper_pid" 2>/dev/null && fail "the keeper still runs 5 s after another program took the clipboard"
  keeper_pid=
  [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "другой текст" ] || fail "the other program's text is not on the clipboard"
fi
echo "PASS"
