#!/bin/bash
# The Windows programs import only DLLs that every Windows has: they can be
# copied alone. Usage: check-imports.sh OBJDUMP PROGRAM.exe...
set -uo pipefail
objdump="$1"
shift
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll advapi32.dll shell32.dll ole32.dll
  oleaut32.dll version.dll msvcrt.dll winspool.drv "
failures=0
for program in "$@"; do
  mapfile -t imported < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  if [ ${#imported[@]} -eq 0 ]; then
    echo "$program: no imports found"
    failures=$((failures + 1))
  fi
  for dll in "${imported[@]}"; do
    case "$system_dlls" in
      *" $dll "* | *" $dll"$'\n'*) ;;
      *) echo "$program imports $dll, which is not a system DLL"; failures=$((failures + 1)) ;;
    esac
  done
  echo "$(basename "$program"): ${imported[*]}"
done
exit $((failures > 0))
