#!/bin/bash
# The program in an X server of its own, printing through a print system that misbehaves, is
# ended by SIGTERM or SIGHUP while the print waits or while its message box is up, and by Quit
# while the print waits: each time it ends at once with status 0, leaves nothing in the
# temporary folder, and leaves its settings file and "qw35.ini" whole.
#   print_signals_xvfb.sh <program> <fake scheduler>
set -euo pipefail

PROGRAM=$(realpath "$1")
SCHEDULER=$(realpath "$2")
SCRIPT=print_signals_xvfb
. "$(dirname "$0")/xvfb_common.sh"
start_xvfb
own_bus_runtime
quiet_start_in_work

SCHEDULER_PID=""
stop_scheduler() {
    if [ -n "$SCHEDULER_PID" ]; then kill "$SCHEDULER_PID" 2>/dev/null || true; fi
    SCHEDULER_PID=""
}
trap 'stop_scheduler; cleanup' EXIT

# The exit-time file as a run leaves it: six lines.
printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 0 \r\n 0 \r\n' \
    >"$WORK/qw35.ini"
cp "$WORK/Quirkwall ini.ini" "$WORK/settings.before"

# How long the program may take to end once told: far below the print's 20 s wait.
END_SECONDS=8

# Starts the scheduler with behaviour $1; its address goes to SCHEDULER_ADDRESS and each request
# it receives to $WORK/requests.
start_scheduler() {
    : >"$WORK/requests"
    "$SCHEDULER" "$1" >"$WORK/requests" 2>&1 &
    SCHEDULER_PID=$!
    eventually test -s "$WORK/requests" || fail "the fake scheduler did not start"
    SCHEDULER_ADDRESS=$(head -n 1 "$WORK/requests")
}

# The program started in WORK with a temporary folder of its own, taken past the splash, with a
# maze initialised and built, then told to print.
start_print() {
    rm -rf "$WORK/tmp"
    mkdir "$WORK/tmp"
    TMPDIR="$WORK/tmp" CUPS_SERVER="$SCHEDULER_ADDRESS" "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    press_splash_ok_until_main "$(splash_window)" >/dev/null
    MAIN=$(window "Quirkwall 4.0")
    pause 0.5
    keys "$MAIN" alt+m i
    xdotool mousemove --window "$(window "Maze Dimensions")" 64 240 click 1
    eventually no_window "Maze Dimensions" || fail "Done did not close the Dimensions dialog"
    # The print given during the build waits for it.
    keys "$MAIN" alt+m b alt+f p
}

# A request with the IPP operation $1 has reached the scheduler.
received() { grep -qx "$1" "$WORK/requests"; }
CREATE_JOB=5

# The program ends within END_SECONDS with status 0 and leaves every file as the test wants.
# When the program was told to end, in milliseconds.
note_told() { TOLD=$(date +%s%3N); }

expect_clean_end() {
    local what=$1 end=$((SECONDS + END_SECONDS))
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ "$SECONDS" -lt "$end" ] || fail "$what: the program did not end within $END_SECONDS s"
        sleep 0.1
    done
    local took=$(($(date +%s%3N) - TOLD)) status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "$what: the program ended with status $status"
    local left
    left=$(ls -A "$WORK/tmp")
    [ -z "$left" ] || fail "$what: left in the temporary folder: $left"
    cmp -s "$WORK/settings.before" "$WORK/Quirkwall ini.ini" ||
        fail "$what: the settings file changed"
    [ "$(tr -cd '\n' <"$WORK/qw35.ini" | wc -c)" -eq 6 ] || fail "$what: qw35.ini is not whole"
    echo "$what: ended after $took ms, nothing left behind"
}

start_scheduler quiet-after-lookup
for signal in TERM HUP; do
    start_print
    eventually received "$CREATE_JOB" || fail "SIG$signal: the job never reached the scheduler"
    note_told
    kill -s "$signal" "$APP_PID"
    expect_clean_end "SIG$signal while the print waits"
done

start_print
eventually received "$CREATE_JOB" || fail "Quit: the job never reached the scheduler"
note_told
keys "$MAIN" alt+f e
expect_clean_end "Quit while the print waits"
stop_scheduler

start_scheduler refuses-jobs
for signal in HUP TERM; do
    start_print
    eventually received "$CREATE_JOB" || fail "SIG$signal: the job never reached the scheduler"
    window "Error" >/dev/null
    note_told
    kill -s "$signal" "$APP_PID"
    expect_clean_end "SIG$signal while the message box is up"
done
