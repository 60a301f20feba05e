#!/bin/bash
# Builds the Debian package (cpack -G DEB) in build-deb/ (or $BUILD_DIR_DEB),
# without the tests, and checks it: lintian, the dependencies, apt, a trial
# install into a throw-away root. The package is left in the build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR_DEB:-$root/build-deb}"

bash "$root/scripts/install-deps.sh" build gui office-sdk packaging
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build "$build"
office_link=OFF
if [ -n "$(find "$build" -name 'libvelmora_libreoffice.a' -print -quit)" ]; then office_link=ON; fi
bash "$root/tests/packaging/check-deb.sh" "$build" "$office_link"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
ls "$build"/velmora_*.deb
