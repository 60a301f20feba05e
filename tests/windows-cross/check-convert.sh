#!/bin/bash
# velmora-convert.exe under Wine prints, line for line, what the Linux build
# prints (the cases hang on the x87 extended arithmetic and the rounding to
# kopecks), and takes the rate from "Saved.dat". Usage: check-convert.sh WINE-RUNNER velmora-convert.exe
set -uo pipefail
runner="$1"
convert="$2"

# Every check runs in an empty directory of its own: ctest runs the tests of
# this folder side by side in one working directory, and the program reads
# "Saved.dat" from there.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

failures=0
check() {
  local expected="$1"
  shift
  local actual
  # The Windows C run time writes text-mode line ends (CR LF).
  actual="$(timeout 120 "$runner" "$convert" "$@" 2>/dev/null | tr -d '\r')"
  if [ "$actual" != "$expected" ]; then
    echo "velmora-convert $*:"
    echo "  expected: $expected"
    echo "  actual:   $actual"
    failures=$((failures + 1))
  fi
}

check "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)" 1234,5
check "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)" \
  --mode price-without-vat 1234,5
check "1,01 руб., НДС- 0,21 руб., итого 1,23 руб. (Один рубль, 23 коп.)" --mode price-with-vat --rate 20 1,23
check "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)" \
  --mode price-with-vat 1456,71
check "100,11 руб., НДС- 18,52 руб., итого 118,62 руб. (Сто восемнадцать рублей, 62 коп.)" \
  --mode price-without-vat --rate 18,5 100,105
check "0,01 руб. (Ноль рублей, 01 коп.)" 0,005
check "999 999 999 999,99 руб. (Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять рублей, 99 коп.)" \
  999999999999,99
check "0,12 руб. (Ноль рублей, 12 коп.)" 0,1234567890123456789
check "1 000,00 руб. (Одна тысяча рублей, 00 коп.)" 1e3
check "" abc

# The rate stored in "Saved.dat" of the current directory, which is only read.
printf '20' >Saved.dat
check "100,00 руб., НДС- 20,00 руб., итого 120,00 руб. (Сто двадцать рублей, 00 коп.)" --mode price-without-vat 100
[ "$(cat Saved.dat)" = "20" ] || { echo "Saved.dat was changed"; failures=$((failures + 1)); }

exit $((failures > 0))
