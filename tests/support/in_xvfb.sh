#!/bin/bash
# Runs a program in an X server of its own: in_xvfb.sh <program> [arguments...]
# The server picks a free display and names it on a pipe; it is stopped by its PID when the
# program ends, however it ends. The program's exit status is passed on.
set -euo pipefail

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

mkfifo "$WORK/display"
exec {DISPLAY_FD}<>"$WORK/display"
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
if ! read -r -t 10 -u "$DISPLAY_FD" NUMBER; then
    echo "in_xvfb: Xvfb did not start" >&2
    cat "$WORK/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$NUMBER"
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
