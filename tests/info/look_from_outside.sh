#!/bin/bash
# Runs the program in an X server and an accessibility bus of its own and looks at the windows
# of the Help menu from outside: opens them with the keyboard, reads the About box's figures
# through the accessibility tree, and takes a screenshot of each window.
#   look_from_outside.sh <program> <screenshot folder>
set -euo pipefail
SCRIPT=look_from_outside
PROGRAM=$(realpath "$1")
mkdir -p "$2"
SHOTS=$(realpath "$2")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../shell/xvfb_common.sh
source "$HERE/../shell/xvfb_common.sh"

start_xvfb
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
dbus-run-session -- /usr/bin/python3 "$HERE/look_from_outside.py" "$PROGRAM" "$SHOTS" ||
    fail "the windows seen from outside are not as they should be"
