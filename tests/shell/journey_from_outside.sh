#!/bin/bash
# Runs the program in an X server and an accessibility bus of its own: walks every window's
# accessibility tree, presses Build and Show Solution through the accessibility actions, and
# makes one journey from the keyboard alone, from Initialize to Exit.
#   journey_from_outside.sh <program> <screenshot folder>
set -euo pipefail
SCRIPT=journey_from_outside
PROGRAM=$(realpath "$1")
mkdir -p "$2"
SHOTS=$(realpath "$2")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb_common.sh
source "$HERE/xvfb_common.sh"

look_at_program "$HERE/journey_from_outside.py" "$PROGRAM" "$SHOTS" ||
    fail "the program seen and used from outside is not as it should be"
