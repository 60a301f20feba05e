#!/bin/bash
# The window under a headless Wayland compositor (weston): it opens as a
# Wayland window with its title, and SIGTERM ends it with the rate written
# and status 0. Usage: wayland-smoke.sh VELMORA
set -uo pipefail
velmora="$(realpath "$1")"
if ! command -v weston >/dev/null; then
  echo "weston is not installed (scripts/deps/gui.txt)" >&2
  exit 1
fi

# A private runtime folder and a socket name no other test uses.
runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="velmora-wayland-$$-$RANDOM"
work="$(mktemp -d)"
weston_pid=
velmora_pid=
cleanup() {
  [ -n "$velmora_pid" ] && kill -KILL "$velmora_pid" 2>/dev/null
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$weston_pid" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$runtime" "$work"
}
trap cleanup EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ] || [ "$(stat -c %u "$runtime/$socket")" != "$(id -u)" ]; then
  echo "weston did not open its socket within 10 s:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi

mkdir "$work/run"
(cd "$work/run" && exec env --default-signal -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
   QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$velmora") 2>"$work/velmora.log" &
velmora_pid=$!

# The window is up once the client has given its toplevel surface the title.
for _ in $(seq 200); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Orlinex Velmora")' "$work/velmora.log" && break
  kill -0 "$velmora_pid" 2>/dev/null || break
  sleep 0.05
done
if ! grep -q 'xdg_toplevel@[0-9]*\.set_title("Orlinex Velmora")' "$work/velmora.log"; then
  echo "no Wayland window \"Orlinex Velmora\" within 10 s; the program's last lines:" >&2
  grep -v '^\[' "$work/velmora.log" | tail -n 20 >&2
  exit 1
fi
# The window shows its contents: a buffer is attached to a surface.
for _ in $(seq 200); do
  grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/velmora.log" && break
  sleep 0.05
done
if ! grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/velmora.log"; then
  echo "the Wayland window was never painted" >&2
  exit 1
fi

kill -TERM "$velmora_pid"
for _ in $(seq 200); do
  kill -0 "$velmora_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$velmora_pid" 2>/dev/null; then
  echo "the program still runs 10 s after SIGTERM (Saved.dat $([ -f "$work/run/Saved.dat" ] && echo written || echo not written)); its last lines:" >&2
  tail -n 15 "$work/velmora.log" >&2
  exit 1
fi
wait "$velmora_pid"
status=$?
velmora_pid=
failed=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status after SIGTERM, expected 0" >&2
  grep -v '^\[' "$work/velmora.log" | tail -n 20 >&2
  failed=1
fi
if [ "$(cat "$work/run/Saved.dat" 2>/dev/null)" != "18" ]; then
  echo "Saved.dat was not written" >&2
  failed=1
fi
exit "$failed"
