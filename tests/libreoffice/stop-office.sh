#!/bin/bash
# Ends the office that start-office.sh started in STATE_DIR, and its profile.
# Usage: stop-office.sh STATE_DIR
set -uo pipefail
state_dir=$1
pgid_file="$state_dir/office.pgid"

if [ -f "$pgid_file" ]; then
  pgid=$(cat "$pgid_file")
  if [ -n "$pgid" ] && kill -0 -- "-$pgid" 2>/dev/null; then
    kill -TERM -- "-$pgid" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 -- "-$pgid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$pgid" 2>/dev/null
  fi
  rm -f "$pgid_file"
fi
rm -rf "$state_dir/profile"
