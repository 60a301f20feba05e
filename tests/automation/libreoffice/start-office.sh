#!/bin/bash
# Starts a headless office with a throw-away profile that listens on a UNO
# pipe, and waits until it answers. Usage:
#   start-office.sh PROGRAM_DIR STATE_DIR PIPE_NAME PROBE [UMASK]
# With UMASK the office runs under that umask (its pipes and files follow it);
# with VELMORA_TEST_OFFICE_DISPLAY set, the office runs with that DISPLAY (the
# script and the probe keep theirs).
# The office runs in a session of its own, whose id stop-office.sh reads from
# STATE_DIR/office.pgid to end exactly it.
set -uo pipefail
program_dir=$1 state_dir=$2 pipe=$3 probe=$4 office_umask=${5:-}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/stop-office.sh" "$state_dir" "$pipe"
mkdir -p "$state_dir"

# A home of its own too: the office writes there beside its profile (the
# dconf and font caches), and offices starting side by side would share it.
mkdir -p "$state_dir/home"
office_display=()
[ -n "${VELMORA_TEST_OFFICE_DISPLAY:-}" ] && office_display=("DISPLAY=$VELMORA_TEST_OFFICE_DISPLAY")
[ -n "$office_umask" ] && umask "$office_umask"
HOME="$state_dir/home" setsid env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME "${office_display[@]}" "$program_dir/soffice" --headless --invisible --norestore --nologo --nodefault \
  "-env:UserInstallation=file://$state_dir/profile" "--accept=pipe,name=$pipe;urp;" \
  </dev/null >"$state_dir/office.log" 2>&1 &
echo $! >"$state_dir/office.pgid"

# The first start with a new profile takes several seconds on a small machine.
if ! "$probe" "$pipe" 60; then
  echo "the office did not answer on the pipe $pipe; its output:" >&2
  cat "$state_dir/office.log" >&2
  "$here/stop-office.sh" "$state_dir" "$pipe"
  exit 1
fi
