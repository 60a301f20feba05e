#!/bin/bash
# Sets up (every list of scripts/deps/), builds and runs every test, with the
# CMake presets: "linux" into build/, or with VELMORA_SANITIZE (e.g.
# address,undefined) "sanitize" into build-sanitize/; BUILD_DIR chooses
# another build folder, VELMORA_CI=1 the CI presets (warnings as errors).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset=linux
sanitize=()
if [ -n "${VELMORA_SANITIZE:-}" ]; then
  preset=sanitize
  sanitize=(-DVELMORA_SANITIZE="$VELMORA_SANITIZE")
fi
[ -z "${VELMORA_CI:-}" ] || preset="ci-$preset"
case "$preset" in
  *sanitize) build="${BUILD_DIR:-$root/build-sanitize}" ;;
  *) build="${BUILD_DIR:-$root/build}" ;;
esac

bash "$root/scripts/install-deps.sh"
cd "$root"
# The preset turns the tests and benchmarks on, whatever an earlier run.sh
# left in the cache.
cmake --preset "$preset" -B "$build" "${sanitize[@]}"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
bash "$root/scripts/check-test-labels.sh" "$build"

# The Windows build, tested under Wine.
if [ -z "${VELMORA_SANITIZE:-}" ]; then
  bash "$root/scripts/test-windows.sh"
fi
