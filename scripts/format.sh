#!/bin/bash
# Formats every tracked C++ file with .clang-format (clang-format 14, package
# clang-format-14). With --check it changes nothing and fails, naming the
# files, when any file is not formatted so. A folder after the options is
# the tree to work on (the project's own by default).
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
if ! command -v clang-format-14 >/dev/null; then
  echo "format: clang-format-14 is missing (bash scripts/install-deps.sh format)" >&2
  exit 2
fi

if [ "$check" -eq 0 ]; then
  git ls-files -z '*.cpp' '*.h' '*.hpp' | xargs -0 -r clang-format-14 -i --style=file
  exit 0
fi

# clang-format names each place it would change as FILE:LINE:COLUMN: error.
mapfile -t unformatted < <(git ls-files -z '*.cpp' '*.h' '*.hpp' |
  xargs -0 -r -n 16 -P "$(nproc)" clang-format-14 --style=file --dry-run -Werror 2>&1 |
  sed -nE 's/^(.+):[0-9]+:[0-9]+: (error|warning):.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -ne 0 ]; then
  printf 'format: not formatted with .clang-format: %s\n' "${unformatted[@]}" >&2
  echo "format: run scripts/format.sh" >&2
  exit 1
fi
echo "format: every C++ file is formatted with .clang-format"
