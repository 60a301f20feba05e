#!/bin/bash
# Runs a command against an office of its own whose scratch profile got the
# extension by unopkg (start-office.sh), and ends the office afterwards. Each
# run has a profile folder of its own below STATE_DIR: an office still ending
# from the run before, on the same profile, would take the new one's start
# request for itself.
# Usage: with-extension-office.sh PROGRAM_DIR STATE_DIR PIPE_NAME PROBE EXTENSION COMMAND...
set -uo pipefail
program_dir=$1 state_dir=$2/run-$$ pipe=$3 probe=$4 extension=$5
shift 5
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")/../platform/office/libreoffice" && pwd)"

trap '"$scripts/stop-office.sh" "$state_dir" "$pipe"; rm -rf "$state_dir"' EXIT
trap 'exit 143' TERM INT
"$scripts/start-office.sh" "$program_dir" "$state_dir" "$pipe" "$probe" "" "$extension" || exit 1
"$@"
