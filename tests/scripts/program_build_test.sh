#!/bin/bash
# ./scripts/run.sh on a checkout without a build: it builds the program and the help viewer it
# starts, none of the tests and benchmarks, and starts the program.
#   program_build_test.sh <checkout>
# The build goes to a folder of its own (QW_BUILD_DIR); the program runs on Qt's offscreen
# platform in an empty working folder and is stopped once it has started.
set -euo pipefail
top=$(realpath "$1")
work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "program_build_test: $*" >&2
    tail -20 "$work/run.log" >&2 || true
    exit 1
}

mkdir "$work/cwd"
(cd "$work/cwd" &&
    exec env QW_BUILD_DIR="$work/build" QW_JOBS="${QW_JOBS:-4}" QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work/cwd" PULSE_SERVER="unix:$work/no-sound-server" \
        "$top/scripts/run.sh") >"$work/run.log" 2>&1 &
pid=$!

# run.sh turns into the program once the build is done.
started=""
for _ in $(seq 1200); do
    kill -0 "$pid" 2>/dev/null || break
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$work/build/app/quirkwall" ]; then
        started=yes
        break
    fi
    sleep 0.25
done
[ -n "$started" ] || fail "run.sh did not start the program"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended at once"

[ -x "$work/build/app/quirkwall-help" ] || fail "the help viewer was not built"
built=$(find "$work/build" -type f -executable \( -name '*_tests' -o -name '*_bench' \
    -o -name '*_probe' -o -name 'quirkwall_make_*' \) | sed "s|^$work/build/||")
[ -z "$built" ] || fail "run.sh built what the program does not need: $built"
objects=$(find "$work/build/tests" "$work/build/bench" -name '*.o' 2>/dev/null | head -3)
[ -z "$objects" ] || fail "run.sh compiled tests or benchmarks: $objects"
echo "program_build_test: run.sh built the program and its help viewer only, and started it"
