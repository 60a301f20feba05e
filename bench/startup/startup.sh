#!/bin/bash
# Start-up budget of the window program, measured side by side with a bare Qt
# Widgets program (one empty window) under a virtual X server: the time from
# the start to the first mapped window and the peak resident memory then,
# median of RUNS alternating runs (11 unless set). Also times "velmora w"
# where no word processor can be attached, from the start to its first
# message box, and, where the office tests were built, "velmora w" against a
# LibreOffice with windows on the same display, with an amount selected, from
# the start until the phrase stands in the document, interleaved
# with the window with one label. The goals: the window at most 1,10 times
# the window with one label in time and in memory; "velmora w" into Writer
# at most 1,25 times the window with one label's time to its first map.
#
# Usage: bench/startup/startup.sh [BUILD_DIR]   (default: build)
# BUILD_DIR must hold bin/velmora; the yardstick and the timer are taken from
# BUILD_DIR/bin when the bench folder was built there, else this folder is
# built on its own into BUILD_DIR/bench-startup.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${RUNS:-11}"
timeout_ms="${TIMEOUT_MS:-20000}"

if [ -z "${VELMORA_STARTUP_UNDER_X:-}" ]; then
  # No window manager: its reaction time would be measured too.
  VELMORA_STARTUP_UNDER_X=1 VELMORA_NO_WM=1 exec "$root/tests/support/run-with-xvfb.sh" "$0" "$build"
fi

tools="$build/bin"
if [ ! -x "$tools/velmora-bench-bare-window" ] || [ ! -x "$tools/velmora-bench-wait-mapped" ]; then
  cmake -S "$here" -B "$build/bench-startup" -G Ninja >/dev/null
  cmake --build "$build/bench-startup" >/dev/null
  tools="$build/bench-startup/bin"
fi
velmora="$build/bin/velmora"
[ -x "$velmora" ] || { echo "no $velmora: build the window program first" >&2; exit 1; }

# Each program starts in an empty directory: no "Saved.dat", nothing written.
scratch="$(mktemp -d)"
# Xvfb resets itself whenever its last client leaves, and refuses
# connections meanwhile: one client stays for the whole measurement.
xprop -root -spy >/dev/null 2>&1 &
holder=$!
trap 'kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_RUNTIME_DIR="$scratch"

measure() {  # PROGRAM [ARG...] -> "ms kib cpu-ms"
  "$tools/velmora-bench-wait-mapped" "$timeout_ms" "$@"
}

declare -a bare_ms bare_kib bare_cpu label_ms label_kib label_cpu main_ms main_kib main_cpu word_ms word_kib word_cpu
measure "$tools/velmora-bench-bare-window" >/dev/null  # warm the caches once
measure "$velmora" >/dev/null
for ((i = 0; i < runs; i++)); do
  read -r ms kib cpu < <(measure "$tools/velmora-bench-bare-window"); bare_ms+=("$ms"); bare_kib+=("$kib"); bare_cpu+=("$cpu")
  read -r ms kib cpu < <(measure "$tools/velmora-bench-bare-window" --label); label_ms+=("$ms"); label_kib+=("$kib"); label_cpu+=("$cpu")
  read -r ms kib cpu < <(measure "$velmora"); main_ms+=("$ms"); main_kib+=("$kib"); main_cpu+=("$cpu")
  read -r ms kib cpu < <(measure "$velmora" w); word_ms+=("$ms"); word_kib+=("$kib"); word_cpu+=("$cpu")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

b_ms=$(median "${bare_ms[@]}"); b_kib=$(median "${bare_kib[@]}"); b_cpu=$(median "${bare_cpu[@]}")
l_ms=$(median "${label_ms[@]}"); l_kib=$(median "${label_kib[@]}"); l_cpu=$(median "${label_cpu[@]}")
m_ms=$(median "${main_ms[@]}"); m_kib=$(median "${main_kib[@]}"); m_cpu=$(median "${main_cpu[@]}")
w_ms=$(median "${word_ms[@]}"); w_kib=$(median "${word_kib[@]}"); w_cpu=$(median "${word_cpu[@]}")

echo
echo "Start-up under Xvfb, median of $runs alternating runs (cpu: processor time of all threads until then)"
row() { printf '%-44s %9s %9s %13s %8s %8s %8s\n' "$@"; }
row "program" "ms" "cpu ms" "peak RSS KiB" "x time" "x cpu" "x memory"
row "bare Qt Widgets window" "$b_ms" "$b_cpu" "$b_kib" "1.00" "1.00" "1.00"
row "bare window with one label (fonts loaded)" "$l_ms" "$l_cpu" "$l_kib" "$(ratio "$l_ms" "$b_ms")" "$(ratio "$l_cpu" "$b_cpu")" "$(ratio "$l_kib" "$b_kib")"
row "velmora, to the main window" "$m_ms" "$m_cpu" "$m_kib" "$(ratio "$m_ms" "$b_ms")" "$(ratio "$m_cpu" "$b_cpu")" "$(ratio "$m_kib" "$b_kib")"
row "velmora w, no word processor, to the box" "$w_ms" "$w_cpu" "$w_kib" "$(ratio "$w_ms" "$b_ms")" "$(ratio "$w_cpu" "$b_cpu")" "$(ratio "$w_kib" "$b_kib")"
echo "velmora against the window with one label: $(ratio "$m_ms" "$l_ms") x time, $(ratio "$m_cpu" "$l_cpu") x cpu," \
  "$(ratio "$m_kib" "$l_kib") x memory (goal: at most 1.10 x time and memory)"

# "velmora w" against a LibreOffice with windows on this display, listening
# on the program's own pipe, with an amount selected in a new text document
# before each run.
selection="$tools/velmora-bench-office-selection"
probe="$build/bin/velmora-test-office-probe"
office_dir=/usr/lib/libreoffice/program
if [ ! -x "$selection" ] || [ ! -x "$probe" ] || [ ! -x "$office_dir/soffice" ]; then
  echo "velmora w against LibreOffice: not measured (no LibreOffice or the office tests were not built)"
  exit 0
fi
# An office that already listens there is the user's own: leave it alone.
if "$probe" velmora 0 >/dev/null 2>&1 || [ -e "/tmp/OSL_PIPE_$(id -u)_velmora" ]; then
  echo "velmora w against LibreOffice: not measured (an office of yours already listens on the pipe velmora)"
  exit 0
fi
# The office listens on a control pipe of this run; "velmora w" finds it on
# the display and asks it to listen on the program's pipe, as a user's
# office. (The office scripts also remove the sockets of PIPE-*: never name
# them "velmora", whose PIPE-* are every test's pipes.)
office_state="$scratch/office"
office_scripts="$root/tests/platform/office/libreoffice"
control="velmora-bench-startup-$$"
program_pipe="/tmp/OSL_PIPE_$(id -u)_velmora"
stop_office() {
  "$office_scripts/stop-office.sh" "$office_state" "$control" >/dev/null 2>&1
  # The program's pipe of the office that ended (none was there before).
  [ -S "$program_pipe" ] && [ -O "$program_pipe" ] && rm -f "$program_pipe"
}
# The save question is answered through the office's own dialog windows,
# which the gen face has (the GTK face's is a native one).
if ! SAL_USE_VCLPLUGIN=gen VELMORA_TEST_OFFICE_WINDOWS=1 "$office_scripts/start-office.sh" "$office_dir" "$office_state" "$control" "$probe" \
  >/dev/null; then
  echo "velmora w against LibreOffice: not measured (the office did not start)"
  exit 0
fi
trap 'stop_office; kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT

expected="Итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) по договору"
coproc documents { "$selection" "$control"; }
declare -a office_ms office_label_ms
wrong=0
for ((i = 0; i <= runs; i++)); do
  echo next >&"${documents[1]}"
  read -r ready <&"${documents[0]}"
  [ "$ready" = "ready" ] || { echo "the office document could not be prepared" >&2; exit 1; }
  start=$EPOCHREALTIME
  echo go >&"${documents[1]}"
  "$velmora" w >/dev/null 2>&1 || true
  read -r seen <&"${documents[0]}"
  read -r text <&"${documents[0]}"
  [ "$text" = "$expected" ] || wrong=$((wrong + 1))
  read -r ms kib cpu < <(measure "$tools/velmora-bench-bare-window" --label)
  # The first run warms the caches and is not counted.
  if [ "$i" -ge 1 ] && [ "$seen" != none ]; then
    office_ms+=("$(awk -v a="$start" -v b="$seen" 'BEGIN {printf "%.1f", (b - a) * 1000}')")
    office_label_ms+=("$ms")
  fi
done
exec {documents[1]}>&-
wait "$documents_PID" 2>/dev/null || true

o_ms=$(median "${office_ms[@]}")
ol_ms=$(median "${office_label_ms[@]}")
echo "velmora w into a Writer with windows, start to the phrase in the document, median of $runs runs: $o_ms ms;" \
  "the window with one label beside it: $ol_ms ms; $(ratio "$o_ms" "$ol_ms") x (goal: at most 1.25 x);" \
  "slowest run $(printf '%s\n' "${office_ms[@]}" | sort -g | tail -1) ms"
[ "$wrong" -eq 0 ] || echo "but $wrong of the runs did not leave the phrase in the document" >&2
