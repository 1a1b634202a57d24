#!/usr/bin/env bash
# Installs what is missing, builds Quirkwall twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and its fuzz targets with clang, and runs every test in the three
# builds; then lists the skipped tests with their reasons, and fails if the tests left files in
# the checkout.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$top/scripts/install-deps.sh"

"$top/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$top/scripts/build.sh" build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQW_SANITIZE=ON -DQW_BENCH=OFF
# The fuzz targets: clang's libFuzzer, each run for half a minute from its seeds.
"$top/scripts/build.sh" build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQW_FUZZ=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The files git does not know in the checkout, to see that the tests leave none behind.
untracked() {
    if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$top" status --porcelain --untracked-files=all | sed -n 's/^?? //p'
    fi
}
untracked_before=$(untracked)

status=0
for dir in build build-sanitize build-fuzz; do
    echo "== tests in $dir"
    report="$top/$dir/Testing/report.xml"
    rm -f "$report"
    ctest --test-dir "$top/$dir" --output-on-failure -j "$jobs" --timeout 600 \
        --output-junit "$report" || status=1
    if [ -f "$report" ]; then
        skipped=$("$top/scripts/skipped-tests.py" "$report")
        if [ -n "$skipped" ]; then
            echo "== skipped in $dir, and why:"
            echo "$skipped"
        fi
    fi
done

left=$(comm -13 <(echo "$untracked_before" | sort) <(untracked | sort))
if [ -n "$left" ]; then
    echo "== the tests left these files in the checkout:"
    echo "$left" | sed 's/^/  /'
    status=1
fi
exit $status
