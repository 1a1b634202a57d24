#!/bin/bash
# The program on a Wayland desktop: a compositor of the test's own (weston, headless) with its
# Xwayland, a session bus with the accessibility bus, and a folder with the settings file and
# the exit-time file.
#   wayland_check.sh <program>
set -euo pipefail
SCRIPT=wayland_check
PROGRAM=$(realpath "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb_common.sh
source "$HERE/xvfb_common.sh"
for tool in weston Xwayland; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

own_bus_runtime
WESTON_PID=""
stop_weston() {
    if [ -n "$WESTON_PID" ]; then kill "$WESTON_PID" 2>/dev/null || true; fi
    cleanup
}
trap stop_weston EXIT
export WAYLAND_DISPLAY=quirkwall-test
weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=1024 --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
# Weston picks a free X display for its Xwayland and says which; Xwayland starts on the first
# connection.
listening() { grep -q 'xserver listening on display :[0-9]*' "$WORK/weston.log"; }
eventually listening || { cat "$WORK/weston.log" >&2; fail "weston did not start its X display"; }
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n 1)
export DISPLAY
unset QT_QPA_PLATFORM

cd "$WORK"
# The settings file with the main window's place at (3000, 1500) twips, the sound off.
printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 3000 \r\n 1500 \r\n 0 \r\n' \
    >"Quirkwall ini.ini"
export PULSE_SERVER="unix:$WORK/no-sound-server"
dbus-run-session -- /usr/bin/python3 "$HERE/wayland_from_outside.py" "$PROGRAM" ||
    { tail -n 20 "$WORK/weston.log" >&2; fail "the program on a Wayland desktop is not as it should be"; }
