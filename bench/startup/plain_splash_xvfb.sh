#!/bin/bash
# The start-up benchmark's reference shows the program's first window: in an X server of its
# own, the plain splash started at the splash's place looks, pixel for pixel, as the program's
# splash does once its logos are drawn (the same frame, labels in the same fonts, button and
# logos). The program runs with the sound off, as the benchmark runs it.
#   plain_splash_xvfb.sh <program> <plain splash>
set -euo pipefail

PROGRAM=$(realpath "$1")
PLAIN=$(realpath "$2")
SCRIPT=plain_splash_xvfb
. "$(dirname "$0")/../../tests/shell/xvfb_common.sh"
start_xvfb
export PULSE_SERVER="unix:$WORK/no-sound-server"
export DBUS_SESSION_BUS_ADDRESS=disabled:
settings_file 0 >"$WORK/Quirkwall ini.ini"

# The window `id` as the server holds it, into the file $2.
shot() { import -window "$1" "$2" 2>/dev/null; }
# Whether the pictures $1 and $2 are the same, pixel for pixel.
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
# Whether the picture $1 holds more than one colour: a window that has been drawn.
drawn() { [ "$(convert "$1" -format '%k' info:)" -gt 1 ]; }

# The program's splash, to learn its place.
(cd "$WORK" && exec "$PROGRAM") >"$WORK/program.log" 2>&1 &
APP_PID=$!
splash=$(splash_window)
eval "$(xdotool getwindowgeometry --shell "$splash")"
left=$X top=$Y
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# The reference at that place, drawn whole in its first paint: two shots alike, once drawn.
(cd "$WORK" && exec "$PLAIN" "$left" "$top") >"$WORK/program.log" 2>&1 &
APP_PID=$!
plain=$(find_window --pid "$APP_PID") || fail "the plain splash showed no window"
plain_settled() {
    shot "$plain" "$WORK/plain-last.png" || return 1
    drawn "$WORK/plain-last.png" || return 1
    if [ -f "$WORK/plain.png" ] && same "$WORK/plain.png" "$WORK/plain-last.png"; then return 0; fi
    mv "$WORK/plain-last.png" "$WORK/plain.png"
    return 1
}
eventually plain_settled || fail "the plain splash was never drawn"
eval "$(xdotool getwindowgeometry --shell "$plain")"
[ "$X,$Y" = "$left,$top" ] || fail "the plain splash is at $X,$Y, the splash at $left,$top"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# The program's splash, until its logos are drawn: then the same as the reference.
(cd "$WORK" && exec "$PROGRAM") >"$WORK/program.log" 2>&1 &
APP_PID=$!
splash=$(splash_window)
splash_like_plain() {
    shot "$splash" "$WORK/splash.png" && same "$WORK/splash.png" "$WORK/plain.png"
}
if ! eventually splash_like_plain; then
    differing=$(compare -metric AE "$WORK/splash.png" "$WORK/plain.png" null: 2>&1 || true)
    fail "the splash and the plain splash differ in $differing pixels"
fi
echo "$SCRIPT: the plain splash shows the splash, pixel for pixel"
