#!/bin/bash
# Fails when a test of the build folder $1 carries none of the labels a
# packager leaves tests out by (tests/CMakeLists.txt lists them).
set -euo pipefail
build="${1:?usage: check-test-labels.sh BUILD_DIR}"
labels='^(unit|gui|x11|wayland|office|wine|packaging|fuzz)$'
unlabelled="$(ctest --test-dir "$build" -N -LE "$labels" | sed -n 's/^ *Test *#[0-9]*: //p')"
if [ -n "$unlabelled" ]; then
  echo "check-test-labels: tests without a label:" >&2
  echo "$unlabelled" >&2
  exit 1
fi
echo "check-test-labels: every test of $build is labelled"
