#!/bin/bash
# The search path check on small programs linked with each kind of entry:
# absolute and $ORIGIN-based ones pass; an empty or a relative one fails.
#   check-runpath-test.sh CHECK_SCRIPT CXX
set -euo pipefail
check="$1"
cxx="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo 'int main() { return 0; }' >"$work/main.cpp"

# link NAME RUNPATH: a program with that search path, alone in its folder.
link() {
  mkdir -p "$work/$1"
  "$cxx" "$work/main.cpp" -o "$work/$1/program" "-Wl,-rpath,$2"
}

expect() {
  local want="$1" dir="$2" got=0
  bash "$check" "$work/$dir" >"$work/out" 2>&1 || got=$?
  if { [ "$want" = pass ] && [ "$got" -ne 0 ]; } || { [ "$want" = fail ] && [ "$got" -eq 0 ]; }; then
    echo "expected the check to $want on $dir (exit $got):" >&2
    cat "$work/out" >&2
    exit 1
  fi
}

link absolute /usr/lib/somewhere
link origin '$ORIGIN/../lib:/opt/lib'
link trailing_empty /usr/lib/somewhere:
link leading_empty :/usr/lib/somewhere
link middle_empty /usr/lib/a::/usr/lib/b
link relative lib
link dot .
link origin_like '$ORIGINAL/lib'
mkdir -p "$work/none" && "$cxx" "$work/main.cpp" -o "$work/none/program"

for dir in absolute origin none; do expect pass "$dir"; done
for dir in trailing_empty leading_empty middle_empty relative dot origin_like; do expect fail "$dir"; done
echo "the search path check holds on every kind of entry"
