#!/bin/bash
# The splash in an X server of its own, seen from outside: started from an empty folder, the
# program finds its shipped logos, centres the splash and shows the logos composited by their
# masks; OK opens the main window. A copy of the program with no data folder shows the splash
# with empty logo boxes, and OK still works.
#   splash_xvfb.sh <program> <shot probe> <logo folder> <configured data folder>
set -euo pipefail

PROGRAM=$(realpath "$1")
PROBE=$(realpath "$2")
LOGOS=$(realpath "$3")
CONFIGURED_DATA=$4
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
    echo "splash_xvfb: $*" >&2
    if [ -f "$WORK/program.log" ]; then sed 's/^/program: /' "$WORK/program.log" >&2; fi
    exit 1
}

mkfifo "$WORK/display"
exec {DISPLAY_FD}<>"$WORK/display"
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$DISPLAY_FD" NUMBER || fail "Xvfb did not start"
export DISPLAY=":$NUMBER"
export QT_QPA_PLATFORM=xcb

# The visible window whose title is exactly $1.
window() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Starts `program` in an empty folder, answers the settings messages, checks the splash and
# presses OK. $2: "" or "blank".
splash_then_ok() {
    local program=$1 mode=$2 folder
    folder=$(mktemp -d "$WORK/start.XXXX")
    (cd "$folder" && exec "$program") >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    # An empty folder has no settings file: the program says so over the splash and writes one.
    local box
    for title in "Settings Error" "Save Settings"; do
        box=$(window "$title") || fail "no \"$title\" message"
        [ -n "$box" ] || fail "no \"$title\" message"
        xdotool windowfocus --sync "$box"
        xdotool key --clearmodifiers Return
    done
    # The splash has no caption: it is the program's one visible window.
    local splash
    splash=$(timeout 10 xdotool search --sync --onlyvisible --classname '^quirkwall$' | head -n 1) ||
        fail "no splash window"
    [ -n "$splash" ] || fail "no splash window"
    eval "$(xdotool getwindowgeometry --shell "$splash")"
    # Centred on 1280 x 1024 pixels: (19200 - 7830) \ 2 and (15360 - 4080) \ 2 twips.
    [ "$X,$Y,$WIDTH,$HEIGHT" = "379,376,522,272" ] ||
        fail "splash at $X,$Y size ${WIDTH}x$HEIGHT, not 379,376 522x272"
    sleep 0.5
    import -window root "$WORK/shot.png"
    "$PROBE" "$WORK/shot.png" "$X" "$Y" "$LOGOS" $mode || fail "logo boxes wrong ($mode)"

    # OK: Command1 at (120, 3240) in Frame1, which is at (120, 0): its middle in pixels.
    xdotool mousemove --window "$splash" 56 232 click 1
    window "Quirkwall 4.0" >/dev/null || fail "no main window after OK"
    sleep 0.3
    [ "$(xdotool search --onlyvisible --classname '^quirkwall$' | wc -l)" = 1 ] ||
        fail "the splash is still shown after OK"
    [ -z "$(ls -A "$folder" | grep -v '^Quirkwall ini.ini$')" ] ||
        fail "the start-up wrote into the working directory: $(ls -A "$folder")"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

splash_then_ok "$PROGRAM" ""

# A copy outside the build tree, with no data folder beside it.
mkdir -p "$WORK/moved/bin"
cp "$PROGRAM" "$WORK/moved/bin/quirkwall"
if [ -e "$CONFIGURED_DATA/qwlogo1.bmp" ] || [ -e "$CONFIGURED_DATA/vxlogo3.bmp" ]; then
    echo "splash_xvfb: logos installed in $CONFIGURED_DATA; the missing-logo run is left out"
else
    splash_then_ok "$WORK/moved/bin/quirkwall" blank
fi
echo "splash_xvfb: passed"
