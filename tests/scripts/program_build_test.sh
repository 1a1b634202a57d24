#!/bin/bash
# ./scripts/run.sh on a checkout without a build: it builds what an install copies (the programs
# and their modules), none of the tests and benchmarks, and starts the program; the README's
# install then follows from that build. An install from a build folder that is not built yet
# stops before it copies anything.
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

# Configured, nothing built: the install refuses and leaves the prefix empty.
cmake -S "$top" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/run.log" 2>&1 ||
    fail "the configuration failed"
if cmake --install "$work/build" --prefix "$work/early" >"$work/early.log" 2>&1; then
    fail "an install from an unbuilt folder reported success"
fi
grep -q "Nothing was installed" "$work/early.log" || fail "the refused install says: $(cat "$work/early.log")"
[ -z "$(find "$work/early" -type f 2>/dev/null)" ] ||
    fail "the refused install copied: $(find "$work/early" -type f)"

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
[ -x "$work/build/cli/quirkwall-make" ] || fail "quirkwall-make was not built"
built=$(find "$work/build" -type f -executable \( -name '*_tests' -o -name '*_bench' \
    -o -name '*_probe' -o -name 'quirkwall_make_*' \) | sed "s|^$work/build/||")
[ -z "$built" ] || fail "run.sh built what the program does not need: $built"
objects=$(find "$work/build/tests" "$work/build/bench" -name '*.o' 2>/dev/null | head -3)
[ -z "$objects" ] || fail "run.sh compiled tests or benchmarks: $objects"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# The README's next command, from the same build.
cmake --install "$work/build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fail "the install after run.sh failed: $(tail -5 "$work/install.log")"
for file in bin/quirkwall bin/quirkwall-help bin/quirkwall-make share/man/man6/quirkwall-make.6.gz; do
    [ -e "$work/prefix/$file" ] || fail "the install after run.sh has no $file"
done
[ -n "$(find "$work/prefix/lib/quirkwall" -name '*.so' 2>/dev/null)" ] ||
    fail "the install after run.sh has no modules"
echo "program_build_test: run.sh built the programs and their modules only, started the program, and the install followed"
