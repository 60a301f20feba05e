#!/bin/bash
# Starts a headless office with a throw-away profile that listens on a UNO
# pipe, and waits until it answers. Usage:
#   start-office.sh PROGRAM_DIR STATE_DIR PIPE_NAME PROBE [UMASK [EXTENSION]]
# With UMASK the office runs under that umask (its pipes and files follow it);
# with EXTENSION (an .oxt) the profile gets it by unopkg before the office starts.
# With VELMORA_TEST_OFFICE_WINDOWS=1 in the environment the office is not
# headless: it shows the documents a test opens visibly, and its dialogs, on
# $DISPLAY (run the test under tests/support/run-with-xvfb.sh).
# With VELMORA_TEST_OFFICE_DISPLAY set, the office runs with that DISPLAY
# (the script and the probe keep theirs).
# The office runs in a session of its own, whose id stop-office.sh reads from
# STATE_DIR/office.pgid to end exactly it.
set -uo pipefail
program_dir=$1 state_dir=$2 pipe=$3 probe=$4 office_umask=${5:-} extension=${6:-}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/stop-office.sh" "$state_dir" "$pipe"
mkdir -p "$state_dir"

# A home of its own too: the office writes there beside its profile (the
# dconf and font caches), and offices starting side by side would share it.
mkdir -p "$state_dir/home"
office_display=()
[ -n "${VELMORA_TEST_OFFICE_DISPLAY:-}" ] && office_display=("DISPLAY=$VELMORA_TEST_OFFICE_DISPLAY")
[ -n "$office_umask" ] && umask "$office_umask"
# unopkg refuses to add to a profile as root: there it runs as nobody on a
# profile of its own in a private scratch folder (the state folder may lie
# where nobody cannot reach), which then becomes the office's profile.
add_extension() {
  local profile="$state_dir/profile" home="$state_dir/home" oxt="$extension" scratch= as_user=()
  if [ "$(id -u)" = 0 ]; then
    scratch="$(mktemp -d)"
    mkdir "$scratch/home"
    cp "$extension" "$scratch/extension.oxt"
    chown -R nobody:nogroup "$scratch"
    profile="$scratch/profile" home="$scratch/home" oxt="$scratch/extension.oxt"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  local status=0
  HOME="$home" timeout 120 "${as_user[@]}" env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    "$program_dir/unopkg" add --suppress-license "-env:UserInstallation=file://$profile" "$oxt" \
    >"$state_dir/unopkg.log" 2>&1 || status=1
  if [ -n "$scratch" ]; then
    [ "$status" = 0 ] && mv "$scratch/profile" "$state_dir/profile" && chown -R 0:0 "$state_dir/profile" || status=1
    rm -rf "$scratch"
  fi
  if [ "$status" != 0 ]; then
    echo "unopkg could not add $extension:" >&2
    cat "$state_dir/unopkg.log" >&2
  fi
  return "$status"
}
[ -z "$extension" ] || add_extension || exit 1
headless=(--headless)
[ "${VELMORA_TEST_OFFICE_WINDOWS:-}" = 1 ] && headless=()
HOME="$state_dir/home" setsid env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME "${office_display[@]}" "$program_dir/soffice" "${headless[@]}" --invisible --norestore --nologo --nodefault \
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
