#!/bin/bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (60 unless set)
# from a copy of its committed corpus. Any finding fails the run; its input
# is kept under the build folder's fuzz-findings/.
#   BUILD_DIR_FUZZ  the build folder (build-fuzz)
#   FUZZ_SECONDS    seconds per target
#   FUZZ_JOBS       libFuzzer jobs per target (1); with more, each target runs
#                   that many processes for the same time
#   FUZZ_TARGETS    the targets to run (all)
#   VELMORA_CI      1: the CMake preset ci-fuzz (warnings as errors) instead of fuzz
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR_FUZZ:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-1}"
read -r -a targets <<<"${FUZZ_TARGETS:-number_text convert_amount stored_rate convert_command automation_text caption_text ansi_text}"
# The longest input of each target: past the longest amount line of
# velmora-convert (65536 bytes) and its 64 KiB reading chunks, and far past
# what a number text, a "Saved.dat", a selection or a caption usually holds.
declare -A max_len=([number_text]=70000 [convert_amount]=70000 [stored_rate]=70000 [convert_command]=140000
                    [automation_text]=70000 [caption_text]=70000 [ansi_text]=70000)
# The dictionary of number tokens, for the targets that read numbers.
declare -A dict=([number_text]=1 [convert_amount]=1 [stored_rate]=1 [convert_command]=1)

bash "$root/scripts/install-deps.sh"
preset=fuzz
[ -z "${VELMORA_CI:-}" ] || preset=ci-fuzz
(cd "$root" && cmake --preset "$preset" -B "$build" >/dev/null)
cmake --build "$build" --target "${targets[@]/#/velmora_fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz-findings"
mkdir -p "$findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

failed=0
declare -A runs result
for target in "${targets[@]}"; do
  corpus="$work/$target/corpus"
  mkdir -p "$corpus" "$work/$target/logs"
  cp "$root/tests/fuzz/corpus/$target/"* "$corpus/"
  # Lengths grow faster than by default, so that a short run reaches long inputs too.
  options=(-max_total_time="$seconds" -timeout=25 -max_len="${max_len[$target]:-70000}" -len_control=20
           -print_final_stats=1 -artifact_prefix="$findings/$target-")
  [ -z "${dict[$target]:-}" ] || options+=(-dict="$root/tests/fuzz/numbers.dict")
  status=0
  if [ "$jobs" -gt 1 ]; then
    # Each job runs for the given time and writes its own log.
    (cd "$work/$target/logs" &&
       "$build/bin/velmora_fuzz_$target" "${options[@]}" -jobs="$jobs" -workers="$jobs" "$corpus" \
         >"$work/$target/main.log" 2>&1) || status=$?
    cat "$work/$target/logs"/fuzz-*.log >"$work/$target/log" 2>/dev/null || true
  else
    "$build/bin/velmora_fuzz_$target" "${options[@]}" "$corpus" >"$work/$target/log" 2>&1 || status=$?
  fi
  count=$(awk '/stat::number_of_executed_units/ {sum += $2} END {print sum + 0}' "$work/$target/log")
  runs[$target]=$count
  if [ "$status" -eq 0 ] && ! grep -q -E '^(==[0-9]+== ?ERROR|SUMMARY: )' "$work/$target/log"; then
    result[$target]="no finding"
  else
    result[$target]="FINDING (exit $status), input in $findings"
    failed=1
    echo "---- $target: last lines of the log" >&2
    tail -n 40 "$work/$target/log" >&2
  fi
done

printf '\n%-18s %14s  %s\n' "fuzz target" "runs" "result"
total=0
for target in "${targets[@]}"; do
  printf '%-18s %14s  %s\n' "$target" "${runs[$target]}" "${result[$target]}"
  total=$((total + runs[$target]))
done
printf '%-18s %14s\n' "all" "$total"
exit "$failed"
