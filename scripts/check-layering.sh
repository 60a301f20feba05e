#!/bin/bash
# Fails when a module includes a header of a module above it. The layers,
# top down: shell -> wordmode -> delivery -> conversion, settings -> platform
# (conversion and settings share a layer and see nothing of each other);
# tools/ may use conversion, settings and platform, and
# office-extension/ conversion and platform. Tests and benchmarks may include
# anything.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

declare -A allowed=(
  [platform]="platform"
  [conversion]="conversion platform"
  [settings]="settings platform"
  [delivery]="delivery conversion settings platform"
  [wordmode]="wordmode delivery conversion settings platform"
  [shell]="shell wordmode delivery conversion settings platform"
  [tools]="tools conversion settings platform"
  [office-extension]="office-extension conversion platform"
)
modules=" ${!allowed[*]} "

violations=0
for module in "${!allowed[@]}"; do
  [ -d "$root/$module" ] || continue
  # Each quoted include that names a module folder first: file:line:folder/rest.
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    header="$(sed -E 's/^[^"]*"([^"]+)".*$/\1/' <<<"${rest#*:}")"
    target="${header%%/*}"
    case "$header" in
      ../*)
        echo "${file#"$root"/}:$line: \"$header\" climbs out of its folder; include it from the root" >&2
        violations=$((violations + 1))
        continue ;;
    esac
    [[ "$header" == */* && "$modules" == *" $target "* ]] || continue
    if [[ " ${allowed[$module]} " != *" $target "* ]]; then
      echo "${file#"$root"/}:$line: $module includes \"$header\" from $target, a module above it" >&2
      violations=$((violations + 1))
    fi
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.in' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$module" || true)
done

if [ "$violations" -ne 0 ]; then
  echo "check-layering: $violations include(s) against the layers" >&2
  exit 1
fi
echo "check-layering: every module includes only from below"
