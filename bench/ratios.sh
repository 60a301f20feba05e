#!/bin/bash
# Runs velmora-bench-conversion with its figures and their yardsticks
# interleaved at random over several repetitions, and prints how many times
# faster each figure is than its yardstick (the ratio of the medians of CPU
# time) beside the goal. Exit status 1 when a figure misses its goal.
#   bench/ratios.sh [BUILD_DIR] [REPETITIONS]   (build, 9)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
repetitions="${2:-9}"
bench="$build/bin/velmora-bench-conversion"
[ -x "$bench" ] || { echo "ratios.sh: $bench is not built" >&2; exit 2; }

"$bench" --benchmark_filter='^BM_(Phrase|IcuSpellout|ConvertCommand|IcuPhraseProgram)' \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
awk -F, '
  function ns(value, unit) { return unit == "ms" ? value * 1e6 : unit == "us" ? value * 1e3 : value }
  $1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); median[name] = ns($4, $5) }
  function row(measure, ours, yardstick, goal,    ratio, verdict) {
    if (!(ours in median) || !(yardstick in median)) {
      printf "%-38s %8s  %s\n", measure, "-", "not measured (no ICU?)"; missed = 1; return
    }
    ratio = median[yardstick] / median[ours]
    verdict = ratio >= goal ? "goal met" : "BELOW GOAL"
    if (ratio < goal) missed = 1
    printf "%-38s %7.1fx  goal >= %sx  %s (%.0f ns against %.0f ns)\n", measure, ratio, goal, verdict,
           median[ours], median[yardstick]
  }
  END {
    printf "%-38s %8s\n", "figure, against its yardstick", "faster"
    row("phrase, amount in words", "BM_Phrase/AmountInWords", "BM_IcuSpellout/AmountInWords", 12)
    row("phrase, price with VAT", "BM_Phrase/PriceWithVat", "BM_IcuSpellout/PriceWithVat", 8)
    row("phrase, VAT added", "BM_Phrase/PriceWithoutVat", "BM_IcuSpellout/PriceWithoutVat", 8)
    row("velmora-convert, 200 000 amounts", "BM_ConvertCommand/200000", "BM_IcuPhraseProgram/200000", 12)
    exit missed
  }'
