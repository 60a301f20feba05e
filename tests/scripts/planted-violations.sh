#!/bin/bash
# The layering and format checks that CI runs: each passes on a small clean
# tree and fails once a violation is planted in it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expect() {
  local want="$1" what="$2"
  shift 2
  if "$@" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: expected $want, got $got" >&2
    cat "$work/out" >&2
    exit 1
  fi
  echo "ok: $what ($got)"
}

# Layering: a lower module may not include from a module above it.
tree="$work/layers"
mkdir -p "$tree/conversion" "$tree/shell"
printf '#pragma once\n' >"$tree/shell/Window.h"
printf '#include "conversion/Words.h"\n' >"$tree/shell/Window.cpp"
printf '#pragma once\n' >"$tree/conversion/Words.h"
expect pass "layering of a clean tree" bash "$root/scripts/check-layering.sh" "$tree"
printf '#include "shell/Window.h"\n' >"$tree/conversion/Words.cpp"
expect fail "layering with the conversion including the shell" bash "$root/scripts/check-layering.sh" "$tree"
rm "$tree/conversion/Words.cpp"
printf '#include "../shell/Window.h"\n' >"$tree/conversion/Climbs.cpp"
expect fail "layering with an include that climbs out of its folder" bash "$root/scripts/check-layering.sh" "$tree"

# Format: every tracked C++ file as .clang-format has it.
tree="$work/format"
mkdir -p "$tree"
cp "$root/.clang-format" "$tree/"
git -C "$tree" init -q
printf 'int main()\n{\n    return 0;\n}\n' >"$tree/main.cpp"
git -C "$tree" add .clang-format main.cpp
expect pass "format of a formatted tree" bash "$root/scripts/format.sh" --check "$tree"
printf 'int  main( ){return 0;}\n' >"$tree/main.cpp"
expect fail "format of a file written by hand" bash "$root/scripts/format.sh" --check "$tree"
