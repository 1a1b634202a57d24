# Shared by the tests that run the program in an X server of their own; sourced, after
# `set -euo pipefail`, with SCRIPT set to the test's name for its messages. Provides WORK (a
# temporary folder removed at the end), APP_PID (the program, stopped at the end if still
# running), and the helpers below.

WORK=$(mktemp -d)
# The test scripts' Python modules are read from the checkout, which is to stay as it was.
export PYTHONDONTWRITEBYTECODE=1
# ImageMagick and tesseract start one OpenMP thread per processor for every picture; on a busy
# machine those threads wait on each other for most of their time. One each is enough here.
export OMP_THREAD_LIMIT=1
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

# A free display, chosen by the server itself and written to the pipe. By default the server
# resets itself whenever its last client disconnects, and a client that connects during the
# reset is turned away ("could not connect to display"): the program started after an xdotool
# call or after the previous program ended, the accessibility bus's launcher leaving just as the
# program starts. -noreset keeps the server as it is for the whole test.
start_xvfb() {
    mkfifo "$WORK/display"
    exec {DISPLAY_FD}<>"$WORK/display"
    Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp -noreset \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 10 -u "$DISPLAY_FD" number || fail "Xvfb did not start"
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
}

pause() { sleep "${1:-0.3}"; }

# How long a window may take to show: a program built with the sanitizers, started while every
# processor is busy with other tests, can take many seconds to its first window.
WINDOW_WAIT_SECONDS=60

# The first visible window of `xdotool search --onlyvisible` with the given options, looked for
# every 50 ms for up to WINDOW_WAIT_SECONDS. A window that goes away while xdotool looks at it
# makes xdotool fail with an X error; the search is then simply made again.
find_window() {
    local id end=$((SECONDS + WINDOW_WAIT_SECONDS))
    while [ "$SECONDS" -lt "$end" ]; do
        id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Runs the command every 0.2 s until it succeeds, for up to WINDOW_WAIT_SECONDS; fails when it
# never does. For what the screen shows a moment after the window system was asked for it.
eventually() {
    local end=$((SECONDS + WINDOW_WAIT_SECONDS))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.2
    done
}

# The visible window whose title is exactly $1.
window() { find_window --name "^$1\$" || fail "no window \"$1\""; }

# Whether no visible window has the title $1 (for `eventually`).
no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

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
    local splash=$1 start end=$((SECONDS + WINDOW_WAIT_SECONDS))
    start=$(date +%s%3N)
    while [ "$SECONDS" -lt "$end" ]; do
        xdotool mousemove --window "$splash" 56 232 click 1 2>/dev/null || true
        pause 0.1
        if main_shown; then
            echo $(($(date +%s%3N) - start))
            return 0
        fi
    done
    fail "no main window after pressing OK"
}

# The settings file as a run with the window's first place and a 30 by 30 maze leaves it, with
# the sound switch $1 (1 on, 0 off), printed.
settings_file() {
    printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n %s \r\n' \
        "$1"
}

# A runtime folder of this run's own and no inherited session or accessibility bus, for a
# session bus started next: the accessibility bus it starts puts its socket in the runtime folder
# and names it after the display it finds, and a socket shared with another run is taken away
# when that run ends.
own_bus_runtime() {
    export XDG_RUNTIME_DIR="$WORK/xdg"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
}

# Moves to WORK, where the settings file is as a previous run left it (sound off), with no sound
# server, so that nothing holds a click up.
quiet_start_in_work() {
    cd "$WORK"
    settings_file 0 >"Quirkwall ini.ini"
    export PULSE_SERVER="unix:$WORK/no-sound-server"
}

# Runs a script of tests/support/outside.py's kind in an X server and a session bus of its own
# with the accessibility bus always on, from WORK as quiet_start_in_work leaves it. The script is
# given the remaining arguments.
look_at_program() {
    start_xvfb
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    own_bus_runtime
    quiet_start_in_work
    # pyatspi belongs to the system's own Python.
    dbus-run-session -- /usr/bin/python3 "$@"
}
