#!/bin/bash
# The 32-bit velmora-convert.exe writes, line for line and with the same exit
# status, what the 64-bit one writes: on the examples whose results hang on
# the x87 extended steps and the rounding to kopecks, on every half kopeck up
# to 50 rubles (the ties that binary rounding settles either way), and on
# amounts of every length, in the three modes at several rates.
# Usage: compare-convert-builds.sh WINE-RUNNER velmora-convert.exe(64) velmora-convert.exe(32)
set -uo pipefail
runner="$(readlink -f "$1")"
convert64="$(readlink -f "$2")"
convert32="$(readlink -f "$3")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

amounts="$scratch/amounts.txt"
{
  printf '%s\n' 1234,5 100 118 1000 0 0,5 12,345 999,995 2000001,1 0,03 12,03 100,05 1,23 0,225 4,25 \
    1456,71 100,105 0,005 0,004 1,005 1,015 1,025 2,675 0,125 0,995 999999999999,99 847457627118,6 \
    -0,004 ' 1e1 ' 1e-400 0,1234567890123456789 1e3 abc '' -5 1000000000000 999999999999,995 1e15 1e308 1e400 \
    12,3,4 12.5 0,285 1481,4 999999999999,994 0,0049999999999999999
  # Every half kopeck up to 50 rubles.
  awk 'BEGIN { for (k = 0; k <= 10000; ++k) { r = int(k / 200); f = (k % 200) * 5; printf "%d,%03d\n", r, f } }'
  # Amounts of every length from a fixed pseudo-random sequence: kopecks, three
  # to six decimals, and long digit strings.
  awk 'BEGIN {
    s = 20270103
    for (i = 0; i < 6000; ++i) {
      s = (s * 1103515245 + 12345) % 2147483648; digits = 1 + s % 12
      s = (s * 1103515245 + 12345) % 2147483648; rubles = s % (10 ^ digits)
      s = (s * 1103515245 + 12345) % 2147483648; decimals = (i % 3 == 0) ? 2 : 3 + s % 4
      s = (s * 1103515245 + 12345) % 2147483648; fraction = s % (10 ^ decimals)
      printf "%d,%0*d\n", rubles, decimals, fraction
    }
  }'
} >"$amounts"

failures=0
compare() {
  local out64 out32 status64 status32
  out64="$(timeout 300 "$runner" "$convert64" "$@" <"$amounts" 2>/dev/null | tr -d '\r')"
  status64=$?
  out32="$(timeout 300 "$runner" "$convert32" "$@" <"$amounts" 2>/dev/null | tr -d '\r')"
  status32=$?
  local lines
  lines="$(printf '%s\n' "$out64" | grep -c 'руб')"
  if [ "$lines" -lt 10000 ]; then
    echo "velmora-convert $*: only $lines phrases from the 64-bit build"
    failures=$((failures + 1))
  fi
  if [ "$out64" != "$out32" ] || [ "$status64" != "$status32" ]; then
    echo "velmora-convert $*: the 32-bit build differs (status $status64 / $status32):"
    diff <(printf '%s\n' "$out64") <(printf '%s\n' "$out32") | head -20
    failures=$((failures + 1))
  fi
}

compare --mode amount-in-words
for rate in 18 20 10 18,5 0,1 12,345 99,99; do
  compare --mode price-with-vat --rate "$rate"
  compare --mode price-without-vat --rate "$rate"
done

[ "$failures" -eq 0 ] && echo "compare-convert-builds: $(wc -l <"$amounts") amounts in 15 mode and rate runs agree"
exit $((failures > 0))
