#!/bin/bash
# Runs a command against a headless office of its own: starts it as
# start-office.sh does, runs the command, and ends the office afterwards. For
# a test that ends its office itself: every run of it, CTest's repeats of the
# one test too, then finds an office to end. Usage:
#   with-office.sh PROGRAM_DIR STATE_DIR PIPE_NAME PROBE COMMAND...
set -uo pipefail
program_dir=$1 state_dir=$2 pipe=$3 probe=$4
shift 4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

trap '"$here/stop-office.sh" "$state_dir" "$pipe"' EXIT
trap 'exit 143' TERM INT
"$here/start-office.sh" "$program_dir" "$state_dir" "$pipe" "$probe" || exit 1
"$@"
