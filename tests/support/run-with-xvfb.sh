#!/bin/bash
# Runs a command under its own virtual X server with the openbox window
# manager, then ends both. Usage: run-with-xvfb.sh COMMAND [ARG...]
set -uo pipefail

# Xvfb picks a free display itself and writes its number to a file, so
# that tests running side by side never race for one. Without -noreset it
# would reset whenever its last client leaves and refuse connections
# meanwhile, which a test between two connections of its own can meet.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -f "$display_file"
}
trap cleanup EXIT

for _ in $(seq 200); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
display="$(head -n1 "$display_file" 2>/dev/null)"
if [ -z "$display" ]; then echo "Xvfb did not start" >&2; exit 1; fi
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
if ! xdpyinfo >/dev/null 2>&1; then echo "Xvfb did not start on $DISPLAY" >&2; exit 1; fi

if [ "${VELMORA_NO_WM:-}" != 1 ]; then
  openbox_log="$(mktemp)"
  openbox --sm-disable >"$openbox_log" 2>&1 &
  openbox_pid=$!
  # Tests that need the window manager must not start before it manages
  # windows. Its check window comes early, and a window mapped during the
  # rest of its start-up can stay unmanaged for good: a probe window has to
  # be managed first (a new probe each second, for up to 20 seconds).
  managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'; }
  wm_ready=
  for _ in $(seq 20); do
    kill -0 "$openbox_pid" 2>/dev/null || break
    xmessage -timeout 30 velmora-wm-probe >/dev/null 2>&1 &
    probe_pid=$!
    for _ in $(seq 20); do
      if managed; then wm_ready=1; break; fi
      sleep 0.05
    done
    kill "$probe_pid" 2>/dev/null
    wait "$probe_pid" 2>/dev/null
    [ -n "$wm_ready" ] && break
  done
  # The probe gone, the tests start with an empty client list.
  for _ in $(seq 100); do
    managed || break
    sleep 0.02
  done
  if [ -z "$wm_ready" ]; then
    echo "openbox did not start on $DISPLAY; its output:" >&2
    cat "$openbox_log" >&2
    rm -f "$openbox_log"
    exit 1
  fi
  rm -f "$openbox_log"
fi

"$@"
