#!/bin/bash
# Sets up, builds and starts Velmora (under a virtual X server when there is
# no display).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

if [ -x "$build/bin/velmora" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$build/bin/velmora" "$@"
  fi
  exec "$build/bin/velmora" "$@"
fi
echo "1234,5" | "$build/bin/velmora-convert"
