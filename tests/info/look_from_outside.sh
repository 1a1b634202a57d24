#!/bin/bash
# Runs the program in an X server and an accessibility bus of its own and looks at the windows
# of the Help menu from outside: opens them with the keyboard, reads the About box's figures
# through the accessibility tree, and takes a screenshot of each window.
#   look_from_outside.sh <program> <screenshot folder>
set -euo pipefail

PROGRAM=$(realpath "$1")
SHOTS=$2
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
XVFB_PID=""

cleanup() {
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$SHOTS"
# A free display, chosen by the server itself and written to the pipe.
mkfifo "$WORK/display"
exec {DISPLAY_FD}<>"$WORK/display"
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$DISPLAY_FD" NUMBER || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$NUMBER"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$WORK/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Settings as a previous run left them, sound off; and no sound server to hold anything up.
cd "$WORK"
printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n 0 \r\n' \
    >"Quirkwall ini.ini"
export PULSE_SERVER="unix:$WORK/no-sound-server"
# pyatspi belongs to the system's own Python.
dbus-run-session -- /usr/bin/python3 "$HERE/look_from_outside.py" "$PROGRAM" "$(realpath "$SHOTS")"
