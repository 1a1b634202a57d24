#!/bin/bash
# The program as a user gets it: installed into a prefix of its own, its desktop files checked
# by their validators, then run from there. Offscreen from an empty folder it finds every
# shipped file in the install's data folder and leaves the folder empty; in an X server, started
# by the desktop entry's command from a fresh home folder, it runs in its own folder, keeps
# the designed window titles, and leaves nothing loose in the home folder.
#   install_check.sh <build dir> <xvfb_common.sh> <app id> <icon sizes> <shipped names>
#                    <program files> <man pages>
# The lists are separated by "|"; program files (the programs and their modules) are relative to
# the prefix.
set -euo pipefail
SCRIPT=install_check
BUILD=$(realpath "$1")
source "$2"
APP_ID=$3
IFS='|' read -r -a ICON_SIZES <<<"$4"
IFS='|' read -r -a SHIPPED <<<"$5"
IFS='|' read -r -a PROGRAMS <<<"$6"
IFS='|' read -r -a MAN_PAGES <<<"$7"

PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }
DATA=$PREFIX/share/quirkwall

# Everything in its place.
for program in "${PROGRAMS[@]}"; do
    case $program in
    lib/*) [ -f "$PREFIX/$program" ] || fail "module $program not installed" ;;
    *) [ -x "$PREFIX/$program" ] || fail "$program not installed" ;;
    esac
done
for name in "${SHIPPED[@]}"; do
    [ -f "$DATA/$name" ] || fail "shipped file $name not in share/quirkwall"
done
for side in "${ICON_SIZES[@]}"; do
    icon=$PREFIX/share/icons/hicolor/${side}x${side}/apps/quirkwall.png
    [ -f "$icon" ] || fail "no ${side}x${side} icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "$icon is not ${side}x${side}"
done
DESKTOP=$PREFIX/share/applications/$APP_ID.desktop
METAINFO=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate refused $DESKTOP"
appstreamcli validate --no-net --pedantic "$METAINFO" >"$WORK/appstream.log" 2>&1 ||
    { cat "$WORK/appstream.log" >&2; fail "appstreamcli refused $METAINFO"; }
# Clean even of pedantic remarks: every remark is a line "X: id:line tag".
if grep -q '^[EWIP]: ' "$WORK/appstream.log"; then
    fail "appstreamcli --pedantic remarks: $(grep '^[EWIP]: ' "$WORK/appstream.log")"
fi
grep -q '^StartupWMClass=quirkwall$' "$DESKTOP" ||
    fail "the desktop entry does not name the windows' class quirkwall"
# The icons for any size: the scalable one and the symbolic one, both drawn by an SVG reader.
for icon in scalable/apps/quirkwall.svg symbolic/apps/quirkwall-symbolic.svg; do
    file=$PREFIX/share/icons/hicolor/$icon
    [ -f "$file" ] || fail "no icon hicolor/$icon"
    rsvg-convert -w 64 -h 64 -o "$WORK/icon.png" "$file" || fail "rsvg-convert cannot draw $icon"
done
for page in "${MAN_PAGES[@]}"; do
    installed=$PREFIX/share/man/man6/$(basename "$page").gz
    [ -f "$installed" ] || fail "manual page $(basename "$page").gz not installed"
    gzip -t "$installed" || fail "$installed is not compressed with gzip"
    lint=$(mandoc -Tlint -Wwarning "$installed" 2>&1) || fail "mandoc: $lint"
    [ -z "$lint" ] || fail "mandoc: $lint"
done

# --help and --version answer without any display.
QUIRKWALL=$PREFIX/bin/quirkwall
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUIRKWALL" --help) ||
    fail "--help failed"
grep -q -- '--in-data-folder' <<<"$help" || fail "--help does not list --in-data-folder: $help"
grep -q -- '--version' <<<"$help" || fail "--help does not list --version: $help"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUIRKWALL" --version) ||
    fail "--version failed"
[ "$version" = "quirkwall 4.0" ] || fail "--version printed \"$version\""
if QT_QPA_PLATFORM=offscreen "$QUIRKWALL" --no-such-option >/dev/null 2>"$WORK/unknown.log"; then
    fail "an unknown option was accepted"
fi
grep -q "Unknown option 'no-such-option'" "$WORK/unknown.log" ||
    fail "an unknown option was not named: $(cat "$WORK/unknown.log")"

# Ends the traced program: the tracer's child, so that the tracer ends with it.
stop_traced() {
    local traced
    traced=$(pgrep -P "$APP_PID" | head -n 1) || true
    [ -z "$traced" ] || kill "$traced" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$APP_PID" 2>/dev/null || break
        pause 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

# Waits until the trace shows `file` opened from `folder` of the install (by default its data
# folder).
opened_from_data() {
    local file=$1 folder=${2:-$DATA}
    for _ in $(seq 100); do
        grep -q "openat(.*\"$folder/$file\"" "$WORK/trace" 2>/dev/null && return 0
        pause 0.1
    done
    fail "$file was not opened from $folder"
}

# No sound server: the sounds are still read before they are played.
export PULSE_SERVER="unix:$WORK/no-sound-server"
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

# Offscreen, from an empty folder, with the settings where a menu start of an earlier version
# left them: they are moved into the program's own folder, and the splash reads the logos and
# the start-up sound from the install.
HOME_ONE=$WORK/home-one
mkdir -p "$HOME_ONE/.local/share/quirkwall" "$WORK/empty"
settings_file 1 >"$HOME_ONE/.local/share/quirkwall/Quirkwall ini.ini"
(cd "$WORK/empty" && HOME=$HOME_ONE QT_QPA_PLATFORM=offscreen \
    exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME strace -f -qq -e trace=openat -o "$WORK/trace" \
    "$QUIRKWALL" --in-data-folder) >"$WORK/program.log" 2>&1 &
APP_PID=$!
for name in qwlogo1.bmp qwlogo2.bmp vxlogo3.bmp vxlogo4.bmp applause.wav; do
    opened_from_data "$name"
done
# The start-up sound goes through the sound server's module, loaded from the install.
opened_from_data libquirkwall-sound-server.so "$PREFIX/lib/quirkwall/modules"
stop_traced
[ -z "$(ls -A "$WORK/empty")" ] || fail "the program wrote into the folder it was started from"
[ -f "$HOME_ONE/.config/quirkwall/Quirkwall ini.ini" ] && [ -z "$(ls -A "$HOME_ONE/.local/share/quirkwall")" ] ||
    fail "the earlier settings file was not moved into ~/.config/quirkwall"

# In an X server, from the desktop entry's command, started in a fresh home folder as the menu
# does: the first start makes its own folder under ~/.config and writes the settings file there
# only.
start_xvfb
HOME_TWO=$WORK/home-two
mkdir -p "$HOME_TWO"
exec_line=$(sed -n 's/^Exec=//p' "$DESKTOP")
read -r -a command <<<"${exec_line//%[fFuUick]/}"
rm -f "$WORK/trace"
# A desktop session has its own message bus; dbus-run-session gives the program one.
(cd "$HOME_TWO" && HOME=$HOME_TWO PATH="$PREFIX/bin:$PATH" \
    exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME dbus-run-session -- \
    strace -f -qq -s 4096 -e trace=openat,execve -o "$WORK/trace" "${command[@]}") \
    >"$WORK/program.log" 2>&1 &
APP_PID=$!
keys "$(window "Settings Error")" Return
keys "$(window "Save Settings")" Return
SPLASH=$(splash_window)
press_splash_ok_until_main "$SPLASH" >/dev/null
MAIN=$(window "Quirkwall 4.0")
opened_from_data click1.wav

# Titles exactly as designed, as the window manager reads them.
title_of() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
for property in WM_NAME _NET_WM_NAME; do
    [ "$(title_of "$MAIN" "$property")" = "Quirkwall 4.0" ] ||
        fail "main window $property is \"$(title_of "$MAIN" "$property")\""
done
keys "$MAIN" alt+m i
DIMENSIONS=$(window "Maze Dimensions")
[ "$(title_of "$DIMENSIONS" _NET_WM_NAME)" = "Maze Dimensions" ] || fail "Dimensions title"
xdotool windowclose "$DIMENSIONS" 2>/dev/null || keys "$DIMENSIONS" Escape
eventually no_window "Maze Dimensions" || fail "the Dimensions dialog did not close"

# Help with Features: the installed help viewer shows the installed help file.
keys "$MAIN" alt+h f
HELP=$(window "Quirkwall Help")
[ "$(title_of "$HELP" _NET_WM_NAME)" = "Quirkwall Help" ] || fail "help viewer title"
grep -F "execve(\"$PREFIX/bin/quirkwall-help\"" "$WORK/trace" | grep -qF "\"$DATA/qwhlp4.hlp\"" ||
    { grep -F execve "$WORK/trace" >&2; fail "the help viewer was not started on the installed help file"; }
opened_from_data qwhlp4.hlp

# The pids of the program and of the help viewer, as the trace names them.
traced_pid() { grep -F "execve(\"$PREFIX/bin/$1\"" "$WORK/trace" | head -n 1 | cut -d' ' -f1; }
PROGRAM_PID=$(traced_pid quirkwall)
HELP_PID=$(traced_pid quirkwall-help)
[ -n "$PROGRAM_PID" ] && [ -n "$HELP_PID" ] || fail "no pids in the trace"
keys "$MAIN" alt+f e
for _ in $(seq 50); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    pause 0.1
done
kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end after File > Exit"
# The help viewer runs on by itself after the program has ended.
kill -0 "$HELP_PID" 2>/dev/null || fail "the help viewer ended with the program"
kill "$HELP_PID"
for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    pause 0.1
done
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

[ -f "$HOME_TWO/.config/quirkwall/Quirkwall ini.ini" ] ||
    fail "the first start wrote no settings file into its own folder under ~/.config"
# Nothing among the data of an install into ~/.local.
[ ! -e "$HOME_TWO/.local/share/quirkwall" ] ||
    fail "the menu start wrote into ~/.local/share/quirkwall: $(ls -A "$HOME_TWO/.local/share/quirkwall")"
loose=$(find "$HOME_TWO" -mindepth 1 -maxdepth 1 ! -name '.local' ! -name '.config' ! -name '.cache')
[ -z "$loose" ] || fail "files loose in the home folder: $loose"
echo "$SCRIPT: passed"
