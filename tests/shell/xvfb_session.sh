#!/bin/bash
# Runs the program in an X server of its own and drives it from outside as a person would:
# Maze > Initialize, a size on the scroll bars, Done, Build, Save As, Show Solution, Save As,
# Exit. Then checks the pictures it saved.
#   xvfb_session.sh <program> <bmp probe>
set -euo pipefail

PROGRAM=$(realpath "$1")
PROBE=$(realpath "$2")
SCRIPT=xvfb_session
. "$(dirname "$0")/xvfb_common.sh"
start_xvfb

# Types a file name into the file dialog and confirms it.
save_as() {
    local main=$1 name=$2
    keys "$main" alt+f s
    local dialog
    dialog=$(window "Open")
    keys "$dialog" ctrl+a
    xdotool type --delay 20 "$name"
    pause
    keys "$dialog" Return
    for _ in $(seq 50); do
        [ -s "$name" ] && return 0
        pause 0.1
    done
    fail "Save As wrote no $name"
}

# No sound server at all: the clicks must not hold anything up.
export PULSE_SERVER="unix:$WORK/no-sound-server"

# A first run: no settings file yet. The program says so, then writes one with the defaults.
cd "$WORK"
"$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!

keys "$(window "Settings Error")" Return
keys "$(window "Save Settings")" Return
printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n 1 \r\n' \
    >"$WORK/expected.ini"
cmp -s "$WORK/expected.ini" "$WORK/Quirkwall ini.ini" || fail "the first run wrote no default settings file"

# The splash waits for OK once it has loaded.
press_splash_ok_until_main "$(splash_window)" >/dev/null

MAIN=$(window "Quirkwall 4.0")
pause 0.5

# Maze > Initialize; 20 columns and 15 rows with the keyboard; Done with the mouse.
keys "$MAIN" alt+m i
DIMENSIONS=$(window "Maze Dimensions")
pause
keys "$DIMENSIONS" Tab Tab
for _ in $(seq 14); do keys "$DIMENSIONS" Right; done
keys "$DIMENSIONS" Tab
for _ in $(seq 9); do keys "$DIMENSIONS" Right; done
xdotool mousemove --window "$DIMENSIONS" 64 240 click 1
eventually no_window "Maze Dimensions" || fail "Done did not close the Dimensions dialog"

keys "$MAIN" alt+m b
pause 1.5
save_as "$MAIN" "$WORK/maze.bmp"

keys "$MAIN" alt+m s
pause 1.5
save_as "$MAIN" "$WORK/solved.bmp"

keys "$MAIN" alt+f e
for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    pause 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then fail "the program did not end after File > Exit"; fi
wait "$APP_PID" || fail "the program ended with status $?"
APP_PID=""
[ ! -e "$WORK/qw35.ini" ] || fail "Exit created qw35.ini"

"$PROBE" "$WORK/maze.bmp" "$WORK/solved.bmp" || fail "the saved pictures are wrong"
echo "xvfb_session: passed"
