#!/bin/bash
# The splash in an X server of its own, seen from outside: started from an empty folder, the
# program finds its shipped logos, centres the splash and shows the logos composited by their
# masks, drawn only once the settings messages shown over it are answered; OK opens the main
# window. A copy of the program with no data folder shows the splash with empty logo boxes,
# and closing it as a window manager would opens the main window too.
#   splash_xvfb.sh <program> <shot probe> <wm close> <logo folder> <configured data folder>
set -euo pipefail

PROGRAM=$(realpath "$1")
PROBE=$(realpath "$2")
WM_CLOSE=$(realpath "$3")
LOGOS=$(realpath "$4")
CONFIGURED_DATA=$5
SCRIPT=splash_xvfb
. "$(dirname "$0")/xvfb_common.sh"
start_xvfb
# No sound server: the start-up sound gives way at once.
export PULSE_SERVER="unix:$WORK/no-sound-server"

# The program's visible windows.
program_windows() { xdotool search --onlyvisible --classname '^quirkwall$' 2>/dev/null || true; }

# The program's visible window other than the message box $1: the splash beneath it.
splash_under() {
    local id
    id=$(program_windows | grep -vx "$1" | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# The splash, before the main window: the program's one visible window.
splash_shown() { ! main_shown && [ -n "$(program_windows)" ]; }

# Whether window $1 is at ($2, $3).
window_at() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    [ "$X,$Y" = "$2,$3" ]
}

# The logo boxes of the splash at ($1, $2) on the screen now, as the probe checks them; $3 is ""
# or "blank".
logos_on_screen() {
    import -window root "$WORK/shot.png" && "$PROBE" "$WORK/shot.png" "$1" "$2" "$LOGOS" ${3:-}
}

# One main window and no other window of the program.
only_main_shown() { [ "$(program_windows | wc -l)" = 1 ] && main_shown; }

# Starts `program` in an empty folder, answers the settings messages, checks the splash and
# closes it. $2: "" or "blank"; $3: "ok" (its button) or "system" (the window manager's close).
# The window system's close is tried in a folder that already has a settings file, so that no
# message box is in the way.
splash_then_main() {
    local program=$1 mode=$2 closing=$3 folder
    folder=$(mktemp -d "$WORK/start.XXXX")
    if [ "$closing" = system ]; then
        settings_file 1 >"$folder/Quirkwall ini.ini"
    fi
    (cd "$folder" && exec "$program") >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    # An empty folder has no settings file: the program says so over the splash and writes one.
    local box splash titles=("Settings Error" "Save Settings")
    [ "$closing" = ok ] || titles=()
    for title in "${titles[@]}"; do
        box=$(window "$title")
        if [ "$title" = "Settings Error" ] && [ "$mode" != blank ]; then
            # Over the splash, before the logos: the message moved aside, both boxes are blank.
            # The message stays up all the while, so the screen is looked at until the splash
            # has painted the part the message uncovered.
            eventually splash_under "$box" >/dev/null || fail "no splash under the message"
            splash=$(splash_under "$box")
            xdotool windowmove "$box" 0 0
            eventually window_at "$box" 0 0 || fail "the message was not moved aside"
            eval "$(xdotool getwindowgeometry --shell "$splash")"
            eventually logos_on_screen "$X" "$Y" blank ||
                fail "logos drawn before the settings message was answered"
        fi
        keys "$box" Return
    done
    splash=$(splash_window)
    [ -n "$splash" ] || fail "no splash window"
    eval "$(xdotool getwindowgeometry --shell "$splash")"
    # Centred on 1280 x 1024 pixels: (19200 - 7830) \ 2 and (15360 - 4080) \ 2 twips.
    [ "$X,$Y,$WIDTH,$HEIGHT" = "379,376,522,272" ] ||
        fail "splash at $X,$Y size ${WIDTH}x$HEIGHT, not 379,376 522x272"
    eventually logos_on_screen "$X" "$Y" $mode || fail "logo boxes wrong ($mode)"

    if [ "$closing" = ok ]; then
        press_splash_ok_until_main "$splash" >/dev/null
    else
        # One request, as a window manager sends when the close box is used: a close asked
        # while the splash still loads is carried out once it has loaded.
        "$WM_CLOSE" "$splash" || fail "could not ask the splash to close"
        find_window --name '^Quirkwall 4\.0$' >/dev/null || fail "no main window after the close request"
    fi
    # The splash is hidden as the main window shows; the screen is given a moment for that.
    eventually only_main_shown || true
    [ "$( (xdotool search --onlyvisible --name '^Quirkwall 4\.0$' 2>/dev/null || true) | wc -l)" = 1 ] ||
        fail "not one main window"
    [ "$( (xdotool search --onlyvisible --classname '^quirkwall$' 2>/dev/null || true) | wc -l)" = 1 ] ||
        fail "the splash is still shown after OK"
    [ -z "$(ls -A "$folder" | grep -v '^Quirkwall ini.ini$')" ] ||
        fail "the start-up wrote into the working directory: $(ls -A "$folder")"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

splash_then_main "$PROGRAM" "" ok

# A copy outside the build tree, with no data folder beside it.
mkdir -p "$WORK/moved/bin"
cp "$PROGRAM" "$WORK/moved/bin/quirkwall"
if [ -e "$CONFIGURED_DATA/qwlogo1.bmp" ] || [ -e "$CONFIGURED_DATA/vxlogo3.bmp" ]; then
    echo "splash_xvfb: logos installed in $CONFIGURED_DATA; the missing-logo run is left out"
else
    splash_then_main "$WORK/moved/bin/quirkwall" blank system
fi
echo "splash_xvfb: passed"
