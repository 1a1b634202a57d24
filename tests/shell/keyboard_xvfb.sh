#!/bin/bash
# Runs the program in an X server of its own and uses the toolbar from the keyboard alone: Tab
# walks the buttons with a focus mark that is on the screen, a mouse press takes the mark away,
# Space on the Sound button opens the Sound dialog, the menus' access keys still work after it,
# Return on Quit ends the program. An assistive tool on the accessibility bus sees the focus go
# from button to button.
#   keyboard_xvfb.sh <program>
set -euo pipefail

SCRIPT=keyboard_xvfb
HERE=$(cd "$(dirname "$0")" && pwd)

# In an X server and on a session bus of its own, both ending with the test; the display and the
# runtime folder are this run's own before the session bus starts.
if [ -z "${QW_KEYBOARD_BUS:-}" ]; then
    . "$HERE/xvfb_common.sh"
    start_xvfb
    own_bus_runtime
    QW_KEYBOARD_BUS=1 dbus-run-session -- bash "$0" "$@"
    exit 0
fi

PROGRAM=$(realpath "$1")
. "$HERE/xvfb_common.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The toolbar button that the accessibility tree shows focused (pyatspi belongs to the system's
# own Python).
focused_button() { /usr/bin/python3 "$HERE/focused_button.py" "$(basename "$PROGRAM")" "Quirkwall 4.0"; }

quiet_start_in_work
"$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!
press_splash_ok_until_main "$(splash_window)" >/dev/null
MAIN=$(window "Quirkwall 4.0")
pause 0.5

# The main window's picture.
shot() { import -window "$MAIN" "$WORK/$1.png"; }

# Where two pictures differ: "<pixels> <width>x<height>+<x>+<y>", or "0" when they are the same.
difference() {
    local count
    count=$(convert "$WORK/$1.png" "$WORK/$2.png" -compose difference -composite \
        -colorspace Gray -threshold 0 -format '%[fx:round(mean*w*h)]' info:)
    if [ "$count" = 0 ]; then
        echo 0
        return
    fi
    echo "$count $(convert "$WORK/$1.png" "$WORK/$2.png" -compose difference -composite \
        -colorspace Gray -threshold 0 -format '%@' info:)"
}

# The dotted mark of a 33-pixel button, inset 3 pixels: a 27-pixel square outline of dots.
MARK_SIDE=27
is_mark() {
    local count=$1 box=$2
    [[ "$box" =~ ^${MARK_SIDE}x${MARK_SIDE}\+([0-9]+)\+([0-9]+)$ ]] || return 1
    # One pixel in three of the outline's 4 * 26, fewer where a dot falls on a black one of the
    # face; a solid or missing outline is far off.
    [ "$count" -ge 25 ] && [ "$count" -le 52 ]
}

# The window as it stays: shot until two shots a moment apart are the same.
settled() {
    shot "$1.before"
    pause 0.2
    shot "$1"
    [ "$(difference "$1.before" "$1")" = 0 ]
}

# Whether the accessibility tree shows button $1 focused; SEEN holds what it shows.
focused_is() {
    SEEN=$(focused_button)
    [ "$SEEN" = "$1" ]
}

# Shoots picture $1 and tells whether it differs from the plain one by a focus mark; COUNT and
# BOX hold the difference, BASH_REMATCH the mark's corner. A key's mark reaches the screen a
# moment after the key, later still on a busy machine, so the picture is shot until it shows.
shows_mark() {
    shot "$1"
    read -r COUNT BOX <<<"$(difference plain "$1")"
    is_mark "${COUNT:-0}" "${BOX:-}"
}

# A mark other than the one at ($2, $3).
shows_mark_elsewhere() {
    shows_mark "$1" && [ "${BASH_REMATCH[1]},${BASH_REMATCH[2]}" != "$2,$3" ]
}

# The pointer in the canvas, away from the toolbar; a press there shows the design as it is.
xdotool mousemove --window "$MAIN" 300 100 click 1
eventually settled plain || fail "the main window did not settle"

# The first key shows the mark; Tab from the first button reaches the second, then the third.
keys "$MAIN" Tab
eventually focused_is Dimensions ||
    fail "after one Tab the accessibility tree shows \"$SEEN\" focused"
eventually shows_mark second ||
    fail "no focus mark on the second button: ${COUNT:-0} ${BOX:-} changed"
second_x=${BASH_REMATCH[1]} second_y=${BASH_REMATCH[2]}
keys "$MAIN" Tab
eventually focused_is Build ||
    fail "after two Tabs the accessibility tree shows \"$SEEN\" focused"
eventually shows_mark_elsewhere third "$second_x" "$second_y" ||
    fail "no focus mark moved on to the third button: ${COUNT:-0} ${BOX:-} changed"
third_x=${BASH_REMATCH[1]} third_y=${BASH_REMATCH[2]}
# The buttons of a row are 1080 twips apart: 72 pixels.
[ "$third_y" = "$second_y" ] && [ $((third_x - second_x)) = 72 ] ||
    fail "the focus went from +$second_x+$second_y to +$third_x+$third_y, not to the next button"

# A mouse press anywhere takes the mark away again.
xdotool mousemove --window "$MAIN" 300 100 click 1
shows_plain() {
    shot pressed
    [ "$(difference plain pressed)" = 0 ]
}
eventually shows_plain || fail "the focus mark stayed after a mouse press"

# On to the Sound button (the eighth), which has no menu item: Space opens its dialog.
keys "$MAIN" Tab Tab Tab Tab Tab space
SOUND=$(window "Sound On/Off")
keys "$SOUND" Escape
eventually bash -c '! xdotool search --onlyvisible --name "^Sound On/Off$" >/dev/null 2>&1' ||
    fail "Escape did not close the Sound dialog"

# The menus' access keys still work with the focus on a button: the Ordering window by Alt+H, O,
# closed by Space on its focused Cancel.
keys "$MAIN" alt+h o
ORDERING=$(window "Ordering Info")
keys "$ORDERING" space
eventually bash -c '! xdotool search --onlyvisible --name "^Ordering Info$" >/dev/null 2>&1' ||
    fail "Space on Cancel did not close the Ordering window"

# The main window keeps its focus on the Sound button: four more to Quit, the last one.
keys "$MAIN" Tab Tab Tab Tab Return
program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
eventually program_ended || true
if kill -0 "$APP_PID" 2>/dev/null; then fail "Return on Quit did not end the program"; fi
wait "$APP_PID" || fail "the program ended with status $?"
APP_PID=""
