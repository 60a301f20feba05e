#!/bin/bash
# Fails when
# - a module includes a header of a module above it. The layers, top down:
#   shell -> wordmode -> delivery -> conversion, settings -> platform
#   (conversion and settings share a layer and see nothing of each other);
#   tools/ may use conversion, settings and platform, and office-extension/
#   and excel-addin/ conversion and platform;
# - a toolkit's header (Qt, Win32, Xlib, UNO) is included outside the
#   front-ends (shell/qt/, shell/win32/), the backend folders of platform/
#   (any folder x11/, win32/, com/, libreoffice/, posix/ or null/ below it),
#   office-extension/, the LibreOffice extension, and excel-addin/, the
#   Excel add-in; tools/ and
#   platform/runtime/ are toolkit-free like the logic;
# - two sources of the program share a base name, but for a header and its
#   source in one folder and the two front-ends' views of one form.
# Tests and benchmarks may include anything and name files as they like.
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
  [excel-addin]="excel-addin conversion platform"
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
    # The office links' backends implement the delivery's link interfaces.
    if [[ "${file#"$root"/}" == platform/office/* && "$header" =~ ^delivery/(CallOutcome|WordProcessor|Spreadsheet)\.h$ ]]; then
      continue
    fi
    if [[ " ${allowed[$module]} " != *" $target "* ]]; then
      echo "${file#"$root"/}:$line: $module includes \"$header\" from $target, a module above it" >&2
      violations=$((violations + 1))
    fi
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.in' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$module" || true)
done

# The program's sources, as paths below the root: no tests, benchmarks or
# build trees.
program_sources() {
  (cd "$root" && find . \( -path ./.git -o -path ./tests -o -path ./bench -o -path './build*' -o -path ./out \) -prune \
     -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.in' -o -name '*.rc' \) -print) |
    sed 's|^\./||' | LC_ALL=C sort
}

# Where a toolkit's headers may be included.
may_use_toolkits() {
  case "$1" in
    shell/qt/* | shell/win32/* | office-extension/* | excel-addin/*) return 0 ;;
    platform/*) [[ "/$(dirname "$1")/" =~ /(x11|win32|com|libreoffice|posix|null)/ ]] ;;
    *) return 1 ;;
  esac
}

qt_or_xlib_or_uno='^[[:space:]]*#[[:space:]]*include[[:space:]]*(<Q[A-Za-z]|[<"]([^">]*/)?ui_[^">]*\.h[">]|<(X11|xcb)/|<(com/sun/star|cppuhelper|rtl|osl|uno|sal)/)'
win32_headers='windows|windowsx|winresrc|winuser|winbase|windef|winerror|wingdi|winnls|winreg|commctrl|commdlg|shellapi|shlobj|shlwapi|ole2|oleauto|olectl|oaidl|objbase|objidl|ocidl|unknwn|guiddef|wtypes|combaseapi|processthreadsapi|tlhelp32|psapi|richedit|mmsystem'
win32='^[[:space:]]*#[[:space:]]*include[[:space:]]*<('"$win32_headers"')\.h>'

while IFS= read -r file; do
  may_use_toolkits "$file" && continue
  while IFS= read -r hit; do
    echo "$file:${hit%%:*}: includes toolkit header ${hit#*:#}; only the front-ends and the backends may" >&2
    violations=$((violations + 1))
  done < <({ grep -nE "$qt_or_xlib_or_uno" "$root/$file"; grep -niE "$win32" "$root/$file"; } | sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:#/' || true)
done < <(program_sources)

# One base name, one job: the folders of the files named base.
base_of() {
  local name="${1##*/}"
  name="${name%.in}"
  echo "${name%.*}"
}
declare -A folders_of=()
while IFS= read -r file; do
  base="$(base_of "$file")"
  folder="$(dirname "$file")"
  [[ " ${folders_of[$base]:-} " == *" $folder "* ]] || folders_of[$base]="${folders_of[$base]:-} $folder"
done < <(program_sources)
front_end_forms=" TFMain TAboutBox TForm1 "
for base in "${!folders_of[@]}"; do
  read -ra folders <<<"${folders_of[$base]}"
  [ "${#folders[@]}" -gt 1 ] || continue
  if [[ "$front_end_forms" == *" $base "* && "${folders[*]}" =~ ^(shell/qt\ shell/win32|shell/win32\ shell/qt)$ ]]; then
    continue
  fi
  echo "${folders[*]}: more than one source named $base; give each a name that says what it is" >&2
  violations=$((violations + 1))
done

if [ "$violations" -ne 0 ]; then
  echo "check-layering: $violations violation(s) of the layers, the toolkits' places or the names" >&2
  exit 1
fi
echo "check-layering: every module includes only from below, toolkits only in the front-ends and the backends, every name once"
