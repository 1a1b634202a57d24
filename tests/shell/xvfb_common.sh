# Shared by the tests that run the program in an X server of their own; sourced, after
# `set -euo pipefail`, with SCRIPT set to the test's name for its messages. Provides WORK (a
# temporary folder removed at the end), APP_PID (the program, stopped at the end if still
# running), and the helpers below.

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
    echo "$SCRIPT: $*" >&2
    if [ -f "$WORK/program.log" ]; then sed 's/^/program: /' "$WORK/program.log" >&2; fi
    if [ -n "${DISPLAY:-}" ]; then
        echo "$SCRIPT: windows shown:" >&2
        xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    fi
    exit 1
}

# A free display, chosen by the server itself and written to the pipe.
start_xvfb() {
    mkfifo "$WORK/display"
    exec {DISPLAY_FD}<>"$WORK/display"
    Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 10 -u "$DISPLAY_FD" number || fail "Xvfb did not start"
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
}

pause() { sleep "${1:-0.3}"; }

# The first visible window of `xdotool search --onlyvisible` with the given options, looked for
# every 50 ms for up to 10 s. A window that goes away while xdotool looks at it makes xdotool
# fail with an X error; the search is then simply made again.
find_window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The visible window whose title is exactly $1.
window() { find_window --name "^$1\$" || fail "no window \"$1\""; }

keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        pause 0.15
    done
}

# The splash: it has no caption, so it is found as the program's one visible window.
splash_window() { find_window --classname '^quirkwall$' || fail "no splash window"; }

main_shown() { xdotool search --onlyvisible --name '^Quirkwall 4\.0$' >/dev/null 2>&1; }

# Presses the splash's OK (Command1 at (120, 3240) in Frame1 at (120, 0): its middle in pixels)
# every 0.1 s until the main window shows: presses made while the splash still loads are
# dropped. Prints the milliseconds from the first press to the main window.
press_splash_ok_until_main() {
    local splash=$1 start
    start=$(date +%s%3N)
    for _ in $(seq 150); do
        xdotool mousemove --window "$splash" 56 232 click 1 2>/dev/null || true
        pause 0.1
        if main_shown; then
            echo $(($(date +%s%3N) - start))
            return 0
        fi
    done
    fail "no main window after pressing OK"
}
