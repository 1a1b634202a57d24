#!/bin/bash
# The start-up sound seen from outside, on a private sound server: with the sound on in the
# settings file, OK pressed over and over from the moment the splash shows opens the main window
# only once the three-second applause has ended (presses made meanwhile are dropped, none of
# them closes the splash afterwards); with the sound off, the first press opens it.
#   splash_sound_xvfb.sh <program> <sound server state folder>
set -euo pipefail

PROGRAM=$(realpath "$1")
PULSE_STATE=$2
SCRIPT=splash_sound_xvfb
. "$(dirname "$0")/xvfb_common.sh"
[ -f "$PULSE_STATE/server" ] || fail "no private sound server"
PULSE_SERVER=$(cat "$PULSE_STATE/server")
export PULSE_SERVER
start_xvfb

# Milliseconds from the splash showing to the main window, pressing OK all the while.
time_to_main() {
    local switch=$1 folder
    folder=$(mktemp -d "$WORK/start.XXXX")
    settings_file "$switch" >"$folder/Quirkwall ini.ini"
    (cd "$folder" && exec "$PROGRAM") >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    local ms
    ms=$(press_splash_ok_until_main "$(splash_window)")
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    echo "$ms"
}

on=$(time_to_main 1)
echo "sound on: main window $on ms after the splash showed"
[ "$on" -ge 2500 ] || fail "OK answered $on ms after the splash showed, during the 3 s sound"
[ "$on" -le 8000 ] || fail "OK answered only $on ms after the splash showed"

off=$(time_to_main 0)
echo "sound off: main window $off ms after the splash showed"
[ "$off" -le 1500 ] || fail "with the sound off OK answered only after $off ms"
echo "splash_sound_xvfb: passed"
