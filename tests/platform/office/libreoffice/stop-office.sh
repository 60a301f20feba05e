#!/bin/bash
# Ends the office that start-office.sh started in STATE_DIR, and removes its
# profile, its home and the sockets of the pipe it listened on (PIPE, and the
# PIPE-... the tests asked it to listen on, and the folders of pipes of
# those names, PIPE.* and PIPE-*), which a killed office leaves behind.
# Usage: stop-office.sh STATE_DIR [PIPE]
set -uo pipefail
state_dir=$1
pipe=${2:-}
pgid_file="$state_dir/office.pgid"

# Whether a process of the session is an office (read from /proc: procps may
# not be installed).
office_in_session() {
  local dir stat fields
  for dir in /proc/[0-9]*; do
    stat=$(cat "$dir/stat" 2>/dev/null) || continue
    read -r -a fields <<<"${stat##*) }"  # state ppid pgrp session ...
    if [ "${fields[3]}" = "$1" ]; then
      case "$(cat "$dir/comm" 2>/dev/null)" in oosplash | soffice*) return 0 ;; esac
    fi
  done
  return 1
}

if [ -f "$pgid_file" ]; then
  pgid=$(cat "$pgid_file")
  # Only while that session still is an office: its id may have been reused
  # after the office ended.
  if [ -n "$pgid" ] && office_in_session "$pgid"; then
    kill -TERM -- "-$pgid" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 -- "-$pgid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 -- "-$pgid" 2>/dev/null; then kill -KILL -- "-$pgid" 2>/dev/null; fi
  fi
  rm -f "$pgid_file"
fi
rm -rf "$state_dir/profile" "$state_dir/home"
if [ -n "$pipe" ]; then
  rm -rf "/tmp/OSL_PIPE_$(id -u)_$pipe" "/tmp/OSL_PIPE_$(id -u)_$pipe"-* "/tmp/OSL_PIPE_$(id -u)_$pipe".*
fi
