#!/bin/bash
# Runs a cross-built Windows program under Wine: wine-run.sh PROGRAM.exe ARGS...
# wine-run.sh --prepare only sets the prefix up.
# The prefix is $WINEPREFIX, or wineprefix/ beside the program's bin/ folder;
# it is created on first use with Wine's null graphics driver, so no X server
# is needed. The Russian locale makes the ANSI code page 1251.
set -euo pipefail
trap 'echo "wine-run.sh: status $? at line $LINENO: $BASH_COMMAND" >&2' ERR

program="$1"
shift
prepare_only=false
if [ "$program" = --prepare ]; then
  prepare_only=true
  : "${WINEPREFIX:?--prepare needs WINEPREFIX}"
fi

wine_dir=/usr/lib/wine
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX="$(cd "$(dirname "$program")/.." && pwd)/wineprefix"
fi
export WINEPREFIX
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ru_RU.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# Wine's loader is linked at a fixed address just below the page where every
# Windows process maps the shared user data (0x7ffe0000), and Debian's Wine
# comes without the preloader that would reserve that range first. The kernel
# starts a program's heap at a random place up to a gigabyte above its end, so
# now and then (about one Wine process in several thousand) the heap took that
# page and the process ended at once, with status 1 and no message ("failed
# to map the shared user data", shown with WINEDEBUG=err+all). Without address
# randomisation the heap follows the loader directly. Where the personality
# cannot be set (some container sandboxes), Wine runs as before.
no_aslr=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  no_aslr=(setarch "$(uname -m)" -R)
fi
wine() {
  "${no_aslr[@]}" "$wine_dir/wine64" "$@"
}

# Several tests may start at once: one of them sets the prefix up.
# A program that crashes prints Wine's backtrace and ends: by default Wine's
# debugger would show a crash dialog on the invisible desktop and wait on it
# for good.
# The marker's number goes up when the set-up changes, so that older prefixes
# are set up again (3: the 32-bit side, syswow64, for the 32-bit build).
ready="$WINEPREFIX/.velmora-ready-3"
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    wine wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Let the set-up end and the registry be written before anything runs.
    timeout 120 "$wine_dir/wineserver" -w || true
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

# The prefix's wineserver, started here with no output of any test when none
# runs, stays a minute after its last program: a program started while the
# server of an earlier run shuts down can fail to connect. (With a server
# running this only fails.)
"$wine_dir/wineserver" -p60 </dev/null >/dev/null 2>&1 || true

if "$prepare_only"; then
  # Starts Wine's services and desktop with their output away from this
  # caller, so that they do not hold the pipes of the tests that follow.
  wine wineboot >/dev/null 2>&1 </dev/null
  # The running-object table lives in rpcss, which otherwise starts on the
  # first registration, slowly on a loaded machine.
  wine net start rpcss >/dev/null 2>&1 </dev/null || true
  wine rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 </dev/null || true
  exit 0
fi
# Wine hands the standard error of a program to every Wine process it starts
# on the program's behalf (Wine's services, the desktop, the debugger), and
# those outlive it: ctest, which waits until a test's output closes, would
# count a test as running until they end, and as hung when one of them waits.
# So the program's standard error goes to a file, copied out when it ends; it
# dies with this script, which a timeout kills.
errors="$(mktemp)"
status=0
setpriv --pdeathsig KILL -- "${no_aslr[@]}" "$wine_dir/wine64" "$program" "$@" 2>"$errors" || status=$?
cat "$errors" >&2
# A program that Wine's debugger ended after a crash exits with status 0.
if [ "$status" -eq 0 ] && grep -q '^wine: Unhandled ' "$errors"; then status=1; fi
rm -f "$errors"
exit "$status"
