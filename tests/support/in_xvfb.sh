#!/bin/bash
# Runs a program in an X server of its own: in_xvfb.sh <program> [arguments...]
# The server picks a free display and is stopped by its PID when the program ends, however it
# ends. The program's exit status is passed on.
set -euo pipefail
SCRIPT=in_xvfb
. "$(dirname "$0")/../shell/xvfb_common.sh"
start_xvfb
status=0
"$@" || status=$?
exit $status
