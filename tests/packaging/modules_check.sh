#!/bin/bash
# The print system's and the sound server's clients are modules of their own, loaded on first
# use. The program's start loads neither them nor libcups and libpulse; the tests of a missing
# print system and a missing sound server load them from the build tree; and the same tests,
# run from a copy that has no modules beside it, pass too: a missing module fails as the
# missing service does.
#   modules_check.sh <program> <print tests> <sound tests> <xvfb_common.sh>
set -euo pipefail
SCRIPT=modules_check
PROGRAM=$1
PRINT_TESTS=$2
SOUND_TESTS=$3
source "$4"
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
export CUPS_SERVER=$WORK/no-print-system/cups.sock
export PULSE_SERVER=unix:$WORK/no-sound-server

# The libraries a run loaded, as the dynamic loader reports them.
loaded() { cat "$1".* 2>/dev/null | sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u; }

# The program's start in an X server, sound off, until the splash is on the screen.
mkdir -p "$WORK/start"
settings_file 0 >"$WORK/start/Quirkwall ini.ini"
start_xvfb
# No session bus, so that none is started for the program and left behind.
(cd "$WORK/start" && DBUS_SESSION_BUS_ADDRESS=disabled: LD_DEBUG=files \
    LD_DEBUG_OUTPUT=$WORK/start.ld exec "$PROGRAM") \
    >"$WORK/program.log" 2>&1 &
APP_PID=$!
splash_window >/dev/null
pause 0.5
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
start_libraries=$(loaded "$WORK/start.ld")
grep -q 'libQt6Widgets' <<<"$start_libraries" || fail "the loader reported nothing for the start"
if grep -E 'libcups|libpulse|libquirkwall-' <<<"$start_libraries"; then
    fail "the start loaded the libraries above"
fi

# One test binary run at `path` with `filter`: it must pass, with at least one test run.
run_tests() {
    local path=$1 filter=$2 trace=$3
    LD_DEBUG=files LD_DEBUG_OUTPUT=$trace "$path" --gtest_filter="$filter" >"$trace.log" 2>&1 ||
        { cat "$trace.log" >&2; fail "$path --gtest_filter=$filter failed"; }
    grep -q '^\[  PASSED  \] [1-9]' "$trace.log" || fail "no test of $filter ran"
}

# The tests of the services run without a display.
unset DISPLAY
export QT_QPA_PLATFORM=offscreen
PRINT_FILTER='PrintWithoutPrinter.*'
SOUND_FILTER='NoSoundServerTest.NoServerAtAll'
run_tests "$PRINT_TESTS" "$PRINT_FILTER" "$WORK/print-here.ld"
loaded "$WORK/print-here.ld" | grep -q 'libquirkwall-print-system.so' ||
    fail "the print tests did not load the print system's module"
run_tests "$SOUND_TESTS" "$SOUND_FILTER" "$WORK/sound-here.ld"
loaded "$WORK/sound-here.ld" | grep -q 'libquirkwall-sound-server.so' ||
    fail "the sound tests did not load the sound server's module"
loaded "$WORK/sound-here.ld" | grep -q 'libpulse' || fail "the sound module did not bring libpulse"

# Copies outside the build tree, with no lib/quirkwall beside their folder.
mkdir -p "$WORK/moved/bin"
cp "$PRINT_TESTS" "$SOUND_TESTS" "$WORK/moved/bin/"
run_tests "$WORK/moved/bin/$(basename "$PRINT_TESTS")" "$PRINT_FILTER" "$WORK/print-moved.ld"
run_tests "$WORK/moved/bin/$(basename "$SOUND_TESTS")" "$SOUND_FILTER" "$WORK/sound-moved.ld"
if loaded "$WORK/print-moved.ld" | grep 'libquirkwall-'; then
    fail "the moved print tests found a module"
fi
if loaded "$WORK/sound-moved.ld" | grep -E 'libquirkwall-|libpulse'; then
    fail "the moved sound tests found a module"
fi
echo "modules_check: passed"
