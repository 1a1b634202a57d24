#!/bin/bash
# Runs the program in an X server and an accessibility bus of its own and looks at the windows
# of the Help menu from outside: opens them with the keyboard, reads the About box's figures
# through the accessibility tree, and takes a screenshot of each window.
#   look_from_outside.sh <program> <screenshot folder>
set -euo pipefail
SCRIPT=look_from_outside
PROGRAM=$(realpath "$1")
mkdir -p "$2"
SHOTS=$(realpath "$2")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../shell/xvfb_common.sh
source "$HERE/../shell/xvfb_common.sh"

look_at_program "$HERE/look_from_outside.py" "$PROGRAM" "$SHOTS" ||
    fail "the windows seen from outside are not as they should be"
