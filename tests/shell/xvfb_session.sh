#!/bin/bash
# Runs the program in an X server of its own and drives it from outside as a person would:
# Maze > Initialize, a size on the scroll bars, Done, Build, Save As, Show Solution, Save As,
# Exit. Then checks the pictures it saved.
#   xvfb_session.sh <program> <bmp probe>
set -euo pipefail

PROGRAM=$(realpath "$1")
PROBE=$(realpath "$2")
WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""

cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "xvfb_session: $*" >&2
    if [ -f "$WORK/program.log" ]; then sed 's/^/program: /' "$WORK/program.log" >&2; fi
    if [ -n "${DISPLAY:-}" ]; then
        echo "xvfb_session: windows shown:" >&2
        xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    fi
    exit 1
}

# A free display, chosen by the server itself and written to the pipe.
mkfifo "$WORK/display"
exec {DISPLAY_FD}<>"$WORK/display"
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$DISPLAY_FD" NUMBER || fail "Xvfb did not start"
export DISPLAY=":$NUMBER"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

pause() { sleep "${1:-0.3}"; }

# The visible window whose title is exactly $1.
window() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no window \"$1\""
    echo "$id"
}

keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        pause 0.15
    done
}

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

# The splash waits for OK (no caption: the program's one visible window now).
SPLASH=$(timeout 10 xdotool search --sync --onlyvisible --classname '^quirkwall$' | head -n 1) ||
    fail "no splash window"
xdotool mousemove --window "$SPLASH" 56 232 click 1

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
pause 1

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
