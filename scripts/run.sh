#!/bin/bash
# Sets up, builds and starts Velmora: installs only what building and running
# need, builds the programs without the tests, and opens the window. Without
# a display it shows the main job with velmora-convert instead and tells how
# to open the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh" build gui office-sdk
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build "$build"

convert="$build/bin/velmora-convert"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo
  echo "Нет дисплея (не заданы DISPLAY и WAYLAND_DISPLAY): окно Velmora открыть негде."
  echo "Главное дело программы - сумма прописью и НДС - то же в velmora-convert:"
  echo
  for amount in 1234,5 100000 0,99; do
    echo "\$ velmora-convert $amount"
    "$convert" "$amount"
  done
  echo "\$ velmora-convert --mode price-without-vat --rate 20 1234,5"
  "$convert" --mode price-without-vat --rate 20 1234,5
  echo "\$ velmora-convert --mode price-with-vat --rate 20 1481,4"
  "$convert" --mode price-with-vat --rate 20 1481,4
  echo
  echo "Окно открывается на рабочем столе (X11 или Wayland):"
  echo "  $build/bin/velmora"
  echo "(или bash scripts/run.sh в терминале рабочего стола)."
  echo "Справка: $build/bin/velmora --help, $convert --help"
  exit 0
fi

if [ -x "$build/bin/velmora" ]; then
  exec "$build/bin/velmora" "$@"
fi
echo "Окно Velmora не собрано (нет Qt 6); velmora-convert:"
"$convert" 1234,5
