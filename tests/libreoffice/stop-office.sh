#!/bin/bash
# Ends the office that start-office.sh started in STATE_DIR, and removes its
# profile and the sockets of the pipe it listened on (PIPE, and the PIPE-...
# the tests asked it to listen on), which a killed office leaves behind.
# Usage: stop-office.sh STATE_DIR [PIPE]
set -uo pipefail
state_dir=$1
pipe=${2:-}
pgid_file="$state_dir/office.pgid"

if [ -f "$pgid_file" ]; then
  pgid=$(cat "$pgid_file")
  # Only while that session still is an office: its id may have been reused
  # after the office ended.
  if [ -n "$pgid" ] && ps -o comm= -g "$pgid" 2>/dev/null | grep -qE '^(oosplash|soffice)'; then
    kill -TERM -- "-$pgid" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 -- "-$pgid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 -- "-$pgid" 2>/dev/null; then kill -KILL -- "-$pgid" 2>/dev/null; fi
  fi
  rm -f "$pgid_file"
fi
rm -rf "$state_dir/profile"
if [ -n "$pipe" ]; then
  rm -f "/tmp/OSL_PIPE_$(id -u)_$pipe" "/tmp/OSL_PIPE_$(id -u)_$pipe"-*
fi
