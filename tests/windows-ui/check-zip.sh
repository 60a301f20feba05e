#!/bin/bash
# The zip holds the two programs and the readme, and nothing else.
# Usage: check-zip.sh ZIP
set -uo pipefail
listing="$(unzip -Z1 "$1")" || { echo "cannot read $1"; exit 1; }
expected="$(printf '%s\n' readme.txt velmora-convert.exe velmora.exe)"
if [ "$(sort <<<"$listing")" != "$expected" ]; then
  echo "the zip holds:"; echo "$listing"; exit 1
fi
readme="$(unzip -p "$1" readme.txt)"
grep -q 'Velmora' <<<"$readme" && grep -q 'прописью' <<<"$readme" || { echo "the readme is not the Russian one"; exit 1; }
