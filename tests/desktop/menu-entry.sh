#!/bin/bash
# The menu entry run as a desktop launcher runs it: its Exec with the
# program found on PATH, in its Path (the home folder when it has none), in
# a session whose home holds no Saved.dat. "Saved.dat" appears in
# ${XDG_CONFIG_HOME:-~/.config}/velmora, made if missing, and never in the
# home folder; a rate stored there is read.
# Usage: menu-entry.sh DESKTOP-FILE VELMORA
set -uo pipefail
desktop="$(realpath "$1")"
velmora="$(realpath "$2")"
work="$(mktemp -d)"
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }
# shellcheck source=../support/window-process.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/window-process.sh"

field() { sed -n "s/^$1=//p" "$desktop"; }
exec_line="$(field Exec)"
path_field="$(field Path)"
grep -q '%' <<<"$exec_line" && fail "the Exec line takes field codes: $exec_line"
mkdir "$work/bin"
ln -s "$velmora" "$work/bin/velmora"

# Runs the entry for a fresh home with XDG_CONFIG_HOME as given ("-" unset),
# then ends it with SIGTERM once its handlers are in place.
launch() {
  local home="$1" config="$2"
  local -a environment=(env --default-signal -u XDG_CONFIG_HOME HOME="$home" PATH="$work/bin:$PATH"
                        QT_QPA_PLATFORM=offscreen)
  [ "$config" = - ] || environment+=(XDG_CONFIG_HOME="$config")
  # shellcheck disable=SC2086 # the Exec line splits into words, as a launcher splits it
  (cd "${path_field:-$home}" && exec "${environment[@]}" $exec_line) &
  pid=$!
  end_window_by_sigterm "$pid" "$home"
  pid=
}

# home, XDG_CONFIG_HOME, the folder Saved.dat belongs in
cases=(
  "$work/unset" - "$work/unset/.config/velmora"
  "$work/empty" "" "$work/empty/.config/velmora"
  "$work/relative" "cfg" "$work/relative/.config/velmora"
  "$work/absolute" "$work/absolute-config" "$work/absolute-config/velmora"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  home="${cases[i]}" config="${cases[i + 1]}" folder="${cases[i + 2]}"
  mkdir "$home"
  launch "$home" "$config"
  [ "$(cat "$folder/Saved.dat" 2>/dev/null)" = 18 ] || fail "XDG_CONFIG_HOME '$config': no Saved.dat in $folder"
  [ -e "$home/Saved.dat" ] && fail "XDG_CONFIG_HOME '$config': Saved.dat written into the home folder"
  [ "$(stat -c %a "$folder")" = 700 ] || fail "$folder: made with mode $(stat -c %a "$folder")"
done

# The rate stored in the folder is the one the window starts with.
home="$work/stored"
mkdir -p "$home/.config/velmora"
printf 20 >"$home/.config/velmora/Saved.dat"
launch "$home" -
[ "$(cat "$home/.config/velmora/Saved.dat")" = 20 ] || fail "the stored rate 20 was not kept"

exit "$failed"
