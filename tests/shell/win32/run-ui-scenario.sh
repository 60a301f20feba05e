#!/bin/bash
# Runs one scenario of the UI driver against velmora.exe under Wine with its
# X11 driver, on a virtual X server of this test's own:
#   run-ui-scenario.sh PREFIX DRIVER.exe SCENARIO VELMORA.exe
# PREFIX is a Wine prefix for the X tests alone (the other Wine tests use the
# null driver in a prefix of their own); it is made on first use. The
# scenario runs in a scratch folder, which is also the current directory of
# velmora.exe ("Saved.dat"); the driver has $VELMORA_UI_DRIVER_SECONDS (240
# unless set) to run it. The prefix's Wine server is ended afterwards,
# so that the next test starts one for its own X server.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="$1"
driver="$2"
scenario="$3"
velmora="$4"

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ru_RU.UTF-8
wineserver=/usr/lib/wine/wineserver
wine=/usr/lib/wine/wine64

scratch="$(mktemp -d)"
cleanup() {
  "$wineserver" -k >/dev/null 2>&1
  timeout 30 "$wineserver" -w >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

inside_x() {
  # Without address randomisation, for the reason tests/support/wine-run.sh
  # gives: now and then a Wine process's heap took the page of the shared
  # user data and the process ended at its start (so that CreateProcess
  # failed). The driver's programs inherit it; some scenarios start hundreds.
  local no_aslr=()
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    no_aslr=(setarch "$(uname -m)" -R)
  fi
  # Made once, under a lock; Wine's X11 driver is its default graphics
  # driver. A program that crashes ends with Wine's backtrace instead of
  # waiting in a crash dialog.
  local ready="$WINEPREFIX/.velmora-x11-ready-2"
  if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -f "$ready" ]; then
      timeout 180 "$wine" wineboot -i >/dev/null 2>&1
      timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      timeout 60 "$wineserver" -w
      touch "$ready"
    fi
    flock -u 9
    exec 9>&-
  fi
  timeout 120 "${no_aslr[@]}" "$wine" wineboot >/dev/null 2>&1 </dev/null
  key_server &
  local key_server_pid=$!
  timeout "${VELMORA_UI_DRIVER_SECONDS:-240}" "${no_aslr[@]}" "$wine" "$driver" "$scenario" "$velmora" "Z:$scratch" </dev/null
  local status=$?
  kill "$key_server_pid" 2>/dev/null
  wait "$key_server_pid" 2>/dev/null
  return $status
}

# The X server's side for the driver, through files of the scratch folder's
# keys/: a request-N holds keys as xdotool names them ("ctrl+Tab Return"),
# struck through the X server on whatever window has the focus, after which
# it becomes done-N; an icon-N holds a window's caption, answered in
# icon-answer-N by a digest of the icon that window shows the window manager
# (_NET_WM_ICON; empty when there is no such window).
key_server() {
  local dir="$scratch/keys"
  mkdir -p "$dir"
  while :; do
    for request in "$dir"/request-*; do
      [ -e "$request" ] || continue
      # shellcheck disable=SC2046
      timeout 10 xdotool key --delay 40 $(tr -d '\r' <"$request") >/dev/null 2>&1
      mv "$request" "$dir/done-${request##*-}"
    done
    for query in "$dir"/icon-[0-9]*; do
      [ -e "$query" ] || continue
      local caption window digest=
      caption="$(tr -d '\r' <"$query")"
      window="$(timeout 10 xdotool search --name "^${caption}\$" 2>/dev/null | head -n1)"
      if [ -n "$window" ]; then
        digest="$(timeout 10 xprop -id "$window" -notype _NET_WM_ICON 2>/dev/null | md5sum | cut -d' ' -f1)"
      fi
      printf '%s' "$digest" >"$dir/icon-answer-tmp"
      mv "$dir/icon-answer-tmp" "$dir/icon-answer-${query##*-}"
      rm -f "$query"
    done
    sleep 0.05
  done
}

export -f inside_x key_server
export driver scenario velmora scratch wine wineserver
bash "$here/../../support/run-with-xvfb.sh" bash -c inside_x
