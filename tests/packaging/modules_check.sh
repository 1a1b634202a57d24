#!/bin/bash
# The print system's and the sound server's clients are modules of their own, loaded on first
# use. The program's start loads neither them nor libcups and libpulse; the tests of a missing
# print system and a missing sound server load them from the build tree; and the same tests,
# run from a copy that has no modules beside it, pass too: a missing module fails as the
# missing service does.
#   modules_check.sh <program> <print tests> <sound tests>
set -euo pipefail
PROGRAM=$1
PRINT_TESTS=$2
SOUND_TESTS=$3
WORK=$(mktemp -d)
APP_PID=""
trap '[ -z "$APP_PID" ] || kill "$APP_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
fail() {
    echo "modules_check: $*" >&2
    exit 1
}
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
export QT_QPA_PLATFORM=offscreen
export CUPS_SERVER=$WORK/no-print-system/cups.sock
export PULSE_SERVER=unix:$WORK/no-sound-server

# The libraries a run loaded, as the dynamic loader reports them.
loaded() { cat "$1".* 2>/dev/null | sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u; }

# The program's start, sound off, until the splash waits for OK.
mkdir -p "$WORK/start"
printf 'Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n 0 \r\n' \
    >"$WORK/start/Quirkwall ini.ini"
(cd "$WORK/start" && LD_DEBUG=files LD_DEBUG_OUTPUT=$WORK/start.ld exec "$PROGRAM") \
    >"$WORK/start.log" 2>&1 &
APP_PID=$!
for _ in $(seq 100); do
    loaded "$WORK/start.ld" | grep -q 'libQt6Widgets' && break
    sleep 0.1
done
sleep 1.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended on its own: $(cat "$WORK/start.log")"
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
