#!/bin/bash
# The Windows build (velmora.exe and everything below it): cross-built with
# mingw-w64 into build-windows/ (or $BUILD_DIR_WINDOWS) and tested under Wine
# in a private prefix inside the build tree; the tests of the windows start
# their own X server and use a prefix of their own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR_WINDOWS:-$root/build-windows}"

bash "$root/scripts/install-deps.sh"

cmake -S "$root/windows" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake"

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
stop_wineserver() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
}
trap stop_wineserver EXIT

# The wineserver that wine-run.sh starts for this prefix serves the set-up
# (wineboot), the test discovery of the build and every test; it is stopped
# at the end.
bash "$root/windows/wine-run.sh" --prepare
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
