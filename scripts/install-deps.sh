#!/bin/bash
# Installs the Debian packages of the lists in scripts/deps/ that are named
# (install-deps.sh build gui), or of every list when none is named; does
# nothing when all are there.
#   run.sh:  build gui office-sdk (building and running)
#   test.sh: every list
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

lists=()
if [ $# -eq 0 ]; then
  lists=("$here"/deps/*.txt)
else
  for name in "$@"; do
    if [ ! -f "$here/deps/$name.txt" ]; then
      echo "install-deps.sh: no list scripts/deps/$name.txt" >&2
      exit 2
    fi
    lists+=("$here/deps/$name.txt")
  done
fi

mapfile -t wanted < <(sed 's/#.*//' "${lists[@]}" | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
  # Packages of another architecture (wine32:i386) need it added to dpkg first.
  for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
    if [ "$architecture" != "$(dpkg --print-architecture)" ] &&
      ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      "${as_root[@]}" dpkg --add-architecture "$architecture"
    fi
  done
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run under the Russian locale too.
if printf '%s\n' "${wanted[@]}" | grep -qx locales && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  "${as_root[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi
