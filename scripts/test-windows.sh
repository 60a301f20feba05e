#!/bin/bash
# The Windows build (velmora.exe and everything below it): cross-built with
# mingw-w64 (the CMake preset "windows", or "ci-windows" with VELMORA_CI=1)
# into build-windows/ (or $BUILD_DIR_WINDOWS) and tested under Wine in a
# private prefix inside the build tree; the tests of the windows start their
# own X server and use a prefix of their own. The 32-bit sub-build (the
# conversion, velmora-convert.exe and velmora32.xll, in win32/ of the build
# tree) is built with it and its tests run after the 64-bit ones.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR_WINDOWS:-$root/build-windows}"
preset=windows
[ -z "${VELMORA_CI:-}" ] || preset=ci-windows

bash "$root/scripts/install-deps.sh"

cd "$root"
cmake --preset "$preset" -B "$build"

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
stop_wineserver() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
}
trap stop_wineserver EXIT

# The wineserver that wine-run.sh starts for this prefix serves the set-up
# (wineboot), the test discovery of the build and every test; it is stopped
# at the end.
bash "$root/tests/support/wine-run.sh" --prepare
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
ctest --test-dir "$build/win32" --output-on-failure -j "$(nproc)" --timeout 300
bash "$root/scripts/check-test-labels.sh" "$build"
bash "$root/scripts/check-test-labels.sh" "$build/win32"
