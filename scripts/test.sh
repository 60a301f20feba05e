#!/bin/bash
# Sets up (every list of scripts/deps/), builds and runs every test. BUILD_DIR and VELMORA_SANITIZE
# (e.g. address,undefined) choose another build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Tests and benchmarks on, whatever an earlier run.sh left in the cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON -DVELMORA_SANITIZE="${VELMORA_SANITIZE:-}"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

# The Windows build of everything below the window, tested under Wine.
if [ -f "$root/scripts/test-windows.sh" ] && [ -z "${VELMORA_SANITIZE:-}" ]; then
  bash "$root/scripts/test-windows.sh"
fi
