#!/bin/bash
# Start-up of velmora.exe under Wine, measured side by side with a bare
# Win32 program (one window with one line of Cyrillic text, cross-built as
# velmora.exe is): the time from the exec to the mapping of the main window
# ("Orlinex Velmora"; the yardstick's one window) on a virtual X server of
# this script's own, through Wine's X11 driver, median of RUNS alternating
# runs (11 unless set). The goal: velmora.exe at most 1,15 times the
# yardstick; the exit status is 1 when it misses it.
#
# Usage: bench/startup/startup-wine.sh [BUILD_DIR_WINDOWS]   (default: build-windows)
# BUILD_DIR_WINDOWS must hold bin/velmora.exe. The yardstick is taken from
# there when the windows preset built it (VELMORA_BUILD_BENCH), else this
# folder is cross-built on its own into BUILD_DIR_WINDOWS/bench-startup-win32;
# the timer, a Linux program, is built into BUILD_DIR_WINDOWS/bench-startup-native.
#
# The runs use a Wine prefix of their own, BUILD_DIR_WINDOWS/wineprefix-startup
# (Wine's X11 driver, made on first use), whose Wine server and services are
# started before the runs and stay for all of them: Wine's first start in a
# prefix is not timed. The server is ended afterwards by its process id.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
runs="${RUNS:-11}"
timeout_ms="${TIMEOUT_MS:-30000}"
goal=1.15

velmora="$build/bin/velmora.exe"
[ -x "$velmora" ] || [ -f "$velmora" ] || { echo "no $velmora: build the windows preset first" >&2; exit 1; }

if [ -z "${VELMORA_STARTUP_UNDER_X:-}" ]; then
  # The tools are built before the X server starts, so that their build is
  # not what the X server waits through.
  cmake -S "$here" -B "$build/bench-startup-native" -G Ninja >/dev/null
  cmake --build "$build/bench-startup-native" --target velmora-bench-wait-mapped >/dev/null
  if [ ! -f "$build/bin/velmora-bench-bare-win32-window.exe" ]; then
    cmake -S "$here" -B "$build/bench-startup-win32" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" >/dev/null
    cmake --build "$build/bench-startup-win32" >/dev/null
  fi
  # No window manager: its reaction time would be measured too.
  VELMORA_STARTUP_UNDER_X=1 VELMORA_NO_WM=1 exec "$root/tests/support/run-with-xvfb.sh" "$0" "$build"
fi

timer="$build/bench-startup-native/bin/velmora-bench-wait-mapped"
bare="$build/bin/velmora-bench-bare-win32-window.exe"
[ -f "$bare" ] || bare="$build/bench-startup-win32/bin/velmora-bench-bare-win32-window.exe"

export WINEPREFIX="$build/wineprefix-startup"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_dir=/usr/lib/wine
wineserver="$wine_dir/wineserver"

# As tests/support/wine-run.sh: the Russian locale (the ANSI code page 1251)
# for the Windows programs alone, not for this script's sort and awk; no
# address randomisation where the personality can be set (Wine's loader and
# the shared user data page).
wine=(env LC_ALL=ru_RU.UTF-8)
if setarch "$(uname -m)" -R true 2>/dev/null; then
  wine+=(setarch "$(uname -m)" -R)
fi
wine+=("$wine_dir/wine64")

# Each program starts in an empty directory: no "Saved.dat", nothing written.
scratch="$(mktemp -d)"
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    # SIGINT is the server's forced shutdown (as "wineserver -k"): it ends
    # every process of the prefix (Wine's services and desktop) and then
    # itself. SIGTERM would end the server alone and leave them waiting on it.
    kill -INT "$server_pid" 2>/dev/null
    for _ in $(seq 200); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The prefix, made once under a lock. A program that crashes ends with Wine's
# backtrace instead of waiting in a crash dialog.
ready="$WINEPREFIX/.velmora-startup-ready-1"
if [ ! -f "$ready" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock -w 600 9
  if [ ! -f "$ready" ]; then
    timeout 180 "${wine[@]}" wineboot -i >/dev/null 2>&1 </dev/null
    timeout 60 "${wine[@]}" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
      /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
    timeout 60 "$wineserver" -w
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

# The prefix's server for the whole measurement, in the foreground so that
# its id is this one; it refuses to start when another serves the prefix.
"$wineserver" -f -p </dev/null >/dev/null 2>&1 &
server_pid=$!
# Wine's services and desktop for this display, started once.
timeout 120 "${wine[@]}" wineboot >/dev/null 2>&1 </dev/null || true
if ! kill -0 "$server_pid" 2>/dev/null; then
  server_pid=
  echo "a Wine server of $WINEPREFIX already runs (an earlier measurement?): not measured" >&2
  exit 1
fi

cd "$scratch"
measure() {  # TITLE PROGRAM.exe -> "ms kib cpu-ms"
  "$timer" --title "$1" "$timeout_ms" "${wine[@]}" "$2" || echo failed
}
# Appends one run's time and processor time to the arrays named.
run() {  # TITLE PROGRAM.exe MS_ARRAY CPU_ARRAY
  local ms kib cpu
  read -r ms kib cpu < <(measure "$1" "$2")
  if [ "$ms" = failed ] || [ -z "$cpu" ]; then
    echo "$2 did not map its window \"$1\": not measured" >&2
    exit 1
  fi
  local -n times="$3" processor="$4"
  times+=("$ms")
  processor+=("$cpu")
}

declare -a bare_ms bare_cpu main_ms main_cpu
# The first run of each warms the caches and is not counted.
declare -a warm_ms warm_cpu
run "Bare Win32 window" "$bare" warm_ms warm_cpu
run "Orlinex Velmora" "$velmora" warm_ms warm_cpu
for ((i = 0; i < runs; i++)); do
  run "Bare Win32 window" "$bare" bare_ms bare_cpu
  run "Orlinex Velmora" "$velmora" main_ms main_cpu
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

b_ms=$(median "${bare_ms[@]}"); b_cpu=$(median "${bare_cpu[@]}")
m_ms=$(median "${main_ms[@]}"); m_cpu=$(median "${main_cpu[@]}")
x_time=$(ratio "$m_ms" "$b_ms")

echo
echo "Start-up under Wine's X11 driver on Xvfb, exec to the main window mapped, median of $runs alternating runs"
echo "(cpu: processor time of the Wine process's threads until then)"
row() { printf '%-44s %9s %9s %8s %8s\n' "$@"; }
row "program" "ms" "cpu ms" "x time" "x cpu"
row "bare Win32 window with one label" "$b_ms" "$b_cpu" "1.00" "1.00"
row "velmora.exe, to the main window" "$m_ms" "$m_cpu" "$x_time" "$(ratio "$m_cpu" "$b_cpu")"
echo "velmora.exe against the bare Win32 window: $x_time x time (goal: at most $goal x);" \
  "slowest run $(printf '%s\n' "${main_ms[@]}" | sort -g | tail -1) ms"
awk -v x="$x_time" -v goal="$goal" 'BEGIN {exit !(x <= goal)}'
