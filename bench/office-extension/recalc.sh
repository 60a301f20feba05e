#!/bin/bash
# The spreadsheet function's speed goal: a sheet of 10 000 AMOUNTINWORDS cells
# recalculates within 3 times the time of 10 000 =TEXT(A1;"0.00") cells (the
# format in the documents' own locale), measured side by side in one headless
# LibreOffice whose scratch profile got velmora.oxt by unopkg: recalculated
# again as they stand, and after new amounts. Prints the medians and the
# ratios; exit status 1 when the goal is missed.
#
# Usage: bench/office-extension/recalc.sh [BUILD_DIR [CELLS [RUNS]]]   (default: build 10000 7)
# BUILD_DIR must hold velmora.oxt, bin/velmora-bench-office-recalc and
# bin/velmora-test-office-probe (the linux preset builds them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cells="${2:-10000}"
runs="${3:-7}"
office_scripts="$root/tests/platform/office/libreoffice"
for file in "$build/velmora.oxt" "$build/bin/velmora-bench-office-recalc" "$build/bin/velmora-test-office-probe"; do
  [ -e "$file" ] || { echo "no $file: build the linux preset first" >&2; exit 2; }
done

state="$(mktemp -d)"
pipe="velmora-bench-recalc-$$"
trap '"$office_scripts/stop-office.sh" "$state/office" "$pipe"; rm -rf "$state"' EXIT
"$office_scripts/start-office.sh" /usr/lib/libreoffice/program "$state/office" "$pipe" \
  "$build/bin/velmora-test-office-probe" "" "$build/velmora.oxt"
"$build/bin/velmora-bench-office-recalc" "$pipe" "$cells" "$runs" 3
