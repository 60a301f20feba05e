#!/bin/bash
# velmora-setup.exe under Wine in a fresh prefix of this test's own:
#   check-installer.sh SETUP.exe with-excel|without-excel MAKENSIS SCRIPT.nsi STAGE VERSION SHORTCUT_INFO.exe WORK
# The prefix gets the keys of Office 2010 (32-bit Excel, a key of its own
# and Bitness in Outlook's) and of Office 2016 (64-bit, Click-to-Run's
# Platform) with another add-in in Excel's list; Office 2013 is not there.
# A silent install, then its files, the Start menu entry (target and working
# folder), the entry in "Apps and features" and the Excel entries are
# checked; a second install over the first, with Saved.dat written and one
# more add-in added by the user meanwhile; a silent uninstall, after which
# only the user's Saved.dat and the other add-ins are left, these still one
# list that Excel reads to the end. An installer built without the add-ins
# is checked as it is, and the Excel entries with one that this test makes
# from the same script with stand-ins for the two add-ins.
set -uo pipefail
setup="$1"
excel="$2"
makensis="$3"
script="$4"
stage="$5"
version="$6"
shortcut_info="$7"
work="$8"

mkdir -p "$work"
scratch="$(mktemp -d "$work/run.XXXXXX")"
export WINEPREFIX="$scratch/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ru_RU.UTF-8
unset DISPLAY WAYLAND_DISPLAY
wineserver=/usr/lib/wine/wineserver
# Without address randomisation, for the reason tests/support/wine-run.sh
# gives (a Wine process that now and then ends at its start).
wine=(/usr/lib/wine/wine64)
if setarch "$(uname -m)" -R true 2>/dev/null; then
  wine=(setarch "$(uname -m)" -R /usr/lib/wine/wine64)
fi
cleanup() {
  "$wineserver" -k >/dev/null 2>&1
  timeout 30 "$wineserver" -w >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
check() {
  local what="$1"
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

run() { timeout 120 "${wine[@]}" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# Waits until every program of the prefix has ended (the uninstaller runs
# from a copy of itself that it starts) and the registry is on disk.
settle() { timeout 60 "$wineserver" -w; }

reg_add() { run reg add "$@" /f >/dev/null; }
# The data of a registry value; empty when there is none.
reg_value() {
  run reg query "$1" /v "$2" "${@:3}" | sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
has_key() { run reg query "$1" >/dev/null && [ -n "$(run reg query "$1")" ]; }

timeout 180 "${wine[@]}" wineboot -i >/dev/null 2>&1
reg_add 'HKCU\Software\Wine\Drivers' /v Graphics /d null
reg_add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
settle

# The add-ins the installer holds: the build's, or stand-ins in one made here.
if [ "$excel" = without-excel ]; then
  check "the installer without the add-ins installs silently" run "$setup" /S
  unix_programs="$(run winepath -u "$(run cmd /c echo '%LOCALAPPDATA%')")/Programs/Velmora"
  check "it installs velmora.exe" test -f "$unix_programs/velmora.exe"
  check "it installs no add-in" test ! -e "$unix_programs/velmora.xll"
  check "and adds nothing to Excel" test -z "$(reg_value 'HKCU\Software\Microsoft\Office\16.0\Excel\Options' OPEN)"
  run "$unix_programs/uninstall.exe" /S
  settle
  printf 'stand-in for the 64-bit add-in\r\n' >"$scratch/velmora.xll"
  printf 'stand-in for the 32-bit add-in\r\n' >"$scratch/velmora32.xll"
  setup="$scratch/velmora-setup.exe"
  "$makensis" -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    -DXLL64="$scratch/velmora.xll" -DXLL32="$scratch/velmora32.xll" "$script" >/dev/null ||
    { echo "FAILED: makensis with the stand-in add-ins"; exit 1; }
fi

office='HKCU\Software\Microsoft\Office'
other='/R "C:\Addins\other.xll"'
later='/R "C:\Addins\later.xll"'
reg_add "$office\\16.0\\Excel\\Options" /v OPEN /d "$other"
reg_add 'HKLM\Software\Microsoft\Office\ClickToRun\Configuration' /v Platform /d x64 /reg:64
reg_add "$office\\14.0\\Excel\\Options"
reg_add 'HKLM\Software\Microsoft\Office\14.0\Outlook' /v Bitness /d x86 /reg:32

local_appdata="$(run cmd /c echo '%LOCALAPPDATA%')"
appdata="$(run cmd /c echo '%APPDATA%')"
programs="$local_appdata\\Programs\\Velmora"
unix_programs="$(run winepath -u "$programs")"
unix_work="$(run winepath -u "$appdata\\Velmora")"
unix_shortcut="$(run winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Velmora.lnk")"
uninstall='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
ours64="/R \"$programs\\velmora.xll\""
ours32="/R \"$programs\\velmora32.xll\""

lower() { tr '[:upper:]' '[:lower:]'; }
same_text() { [ "$1" = "$2" ] || { echo "  \"$1\" is not \"$2\""; return 1; }; }
same_path() { same_text "$(lower <<<"$1")" "$(lower <<<"$2")"; }

check_installed() {
  local when="$1"
  for file in velmora.exe velmora-convert.exe velmora.xll velmora32.xll readme.txt license.txt uninstall.exe; do
    check "$when: $file is in the program folder" test -s "$unix_programs/$file"
  done
  check "$when: the working folder is made" test -d "$unix_work"
  local shortcut
  shortcut="$(run "$shortcut_info" "$(run winepath -w "$unix_shortcut")")"
  check "$when: the Start menu entry starts velmora.exe" same_path "$(sed -n 1p <<<"$shortcut")" "$programs\\velmora.exe"
  check "$when: the Start menu entry works in %APPDATA%\\Velmora" same_path "$(sed -n 2p <<<"$shortcut")" \
    "$appdata\\Velmora"
  check "$when: DisplayName" same_text "$(reg_value "$uninstall" DisplayName)" Velmora
  check "$when: DisplayVersion" same_text "$(reg_value "$uninstall" DisplayVersion)" "$version"
  check "$when: Publisher" same_text "$(reg_value "$uninstall" Publisher)" Orlinex
  check "$when: DisplayIcon" same_path "$(reg_value "$uninstall" DisplayIcon)" "$programs\\velmora.exe,0"
  check "$when: UninstallString" same_path "$(reg_value "$uninstall" UninstallString)" "\"$programs\\uninstall.exe\""
  local size
  size="$(reg_value "$uninstall" EstimatedSize)"
  check "$when: EstimatedSize is a size in KiB ($size)" test $((size)) -gt 1000
}

# The first install.
check "the installer installs silently" run "$setup" /S
check_installed "after the first install"
check "Excel 2016 keeps the other add-in" same_text "$(reg_value "$office\\16.0\\Excel\\Options" OPEN)" "$other"
check "Excel 2016 (64-bit) opens velmora.xll" same_path "$(reg_value "$office\\16.0\\Excel\\Options" OPEN1)" "$ours64"
check "Excel 2010 (32-bit) opens velmora32.xll" same_path "$(reg_value "$office\\14.0\\Excel\\Options" OPEN)" "$ours32"
check "Office 2013, not installed, gets nothing" bash -c "! ${wine[*]} reg query '$office\\15.0' >/dev/null 2>&1"

# The user works with Velmora and adds another add-in; then installs again.
printf '20' >"$unix_work/Saved.dat"
reg_add "$office\\16.0\\Excel\\Options" /v OPEN2 /d "$later"
check "the second install over the first installs silently" run "$setup" /S
check_installed "after the second install"
check "the second install keeps the other add-ins in their order" same_text \
  "$(reg_value "$office\\16.0\\Excel\\Options" OPEN)|$(reg_value "$office\\16.0\\Excel\\Options" OPEN1)" \
  "$other|$later"
check "the second install lists velmora.xll once, after them" same_path \
  "$(reg_value "$office\\16.0\\Excel\\Options" OPEN2)|$(reg_value "$office\\16.0\\Excel\\Options" OPEN3)" "$ours64|"
check "Excel 2010 still opens velmora32.xll once" same_path \
  "$(reg_value "$office\\14.0\\Excel\\Options" OPEN)|$(reg_value "$office\\14.0\\Excel\\Options" OPEN1)" "$ours32|"
check "Saved.dat is kept" same_text "$(cat "$unix_work/Saved.dat")" 20

# The silent uninstall.
check "the uninstaller runs silently" run "$unix_programs/uninstall.exe" /S
settle
check "the program folder is gone" test ! -e "$unix_programs"
check "the Start menu entry is gone" test ! -e "$unix_shortcut"
check "the uninstall entry is gone" bash -c "! ${wine[*]} reg query '$uninstall' >/dev/null 2>&1"
check "Excel 2016 keeps the others' add-ins, one list without a gap" same_text \
  "$(reg_value "$office\\16.0\\Excel\\Options" OPEN)|$(reg_value "$office\\16.0\\Excel\\Options" OPEN1)|$(reg_value "$office\\16.0\\Excel\\Options" OPEN2)" \
  "$other|$later|"
check "Excel 2010 opens nothing of ours" same_text "$(reg_value "$office\\14.0\\Excel\\Options" OPEN)" ""
check "Saved.dat is left to the user" same_text "$(cat "$unix_work/Saved.dat" 2>/dev/null)" 20
rm -f "$unix_work/Saved.dat"
settle
# Lines that name this test's own folder are Wine's, not the installer's.
left="$(grep -ih velmora "$WINEPREFIX"/*.reg | grep -v "$(basename "$scratch")")"
check "the registry holds nothing of ours" same_text "$left" ""

echo "$failures checks failed"
[ "$failures" -eq 0 ]
