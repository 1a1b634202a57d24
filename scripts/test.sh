#!/usr/bin/env bash
# Installs what is missing, builds Quirkwall twice (optimised, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and its fuzz targets with clang, and runs every test in the three
# builds.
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
status=0
for dir in build build-sanitize build-fuzz; do
    echo "== tests in $dir"
    ctest --test-dir "$top/$dir" --output-on-failure -j "$jobs" --timeout 600 || status=1
done
exit $status
