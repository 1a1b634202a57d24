#!/bin/bash
# The program's dialogs under a real window manager, closed by its own close key.
#   window_managers_check.sh <program> <window manager: openbox or xfwm4>
set -euo pipefail
SCRIPT=window_managers_check
PROGRAM=$(realpath "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb_common.sh
source "$HERE/xvfb_common.sh"
command -v "$2" >/dev/null || fail "$2 is not installed (scripts/install-deps.sh)"

look_at_program "$HERE/window_managers_from_outside.py" "$PROGRAM" "$2" ||
    fail "the dialogs under $2 are not as they should be"
