#!/bin/bash
# Fails when an executable or shared library carries a search path that lets
# the loader take libraries from wherever the program is started: an empty
# entry (the current directory) or a relative one. Absolute entries and those
# based on $ORIGIN (the binary's own folder) are fine.
#   check-runpath.sh [DIR...] [--install BUILD_DIR...]
#     DIR              the ELF files under the folder (build/ when none is given)
#     --install BUILD  the same for what "cmake --install BUILD" puts into a
#                      scratch prefix
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every search path entry of the file that is empty or relative, one a line.
bad_entries() {
  readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' |
    while IFS= read -r path; do
      # An empty path, or one that begins or ends with ":" or holds "::", has an empty entry.
      if [ -z "$path" ] || [[ "$path" == :* || "$path" == *: || "$path" == *::* ]]; then
        echo "(empty entry) in [$path]"
      fi
      IFS=: read -r -a entries <<<"$path"
      for entry in "${entries[@]}"; do
        case "$entry" in
          '' | /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
          *) echo "$entry (relative) in [$path]" ;;
        esac
      done
    done
}

# Executables and shared libraries only: ELF type EXEC or DYN.
is_linked_elf() {
  [ "$(head -c 4 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ] &&
    readelf -h "$1" 2>/dev/null | grep -q -E 'Type:[[:space:]]+(EXEC|DYN)'
}

check_tree() {
  local dir="$1" checked=0 failed=0 file problem
  while IFS= read -r -d '' file; do
    is_linked_elf "$file" || continue
    checked=$((checked + 1))
    while IFS= read -r problem; do
      [ -n "$problem" ] || continue
      echo "check-runpath: $file: $problem" >&2
      failed=1
    done < <(bad_entries "$file")
  done < <(find "$dir" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
  echo "check-runpath: $checked binaries under $dir"
  return "$failed"
}

status=0
dirs=()
installs=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--install" ]; then
    installs+=("${2:?--install needs the build folder}")
    shift 2
  else
    dirs+=("$1")
    shift
  fi
done
[ ${#dirs[@]} -gt 0 ] || [ ${#installs[@]} -gt 0 ] || dirs=("$root/build")
for dir in "${dirs[@]}"; do
  check_tree "$dir" || status=1
done
for build in "${installs[@]}"; do
  prefix="$(mktemp -d)"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  check_tree "$prefix" || status=1
  rm -rf "$prefix"
done
exit "$status"
