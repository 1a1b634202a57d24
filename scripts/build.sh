#!/usr/bin/env bash
# Configures and builds one build directory:
#   build.sh [--program] <dir> [cmake options...]
# <dir> is a folder of the checkout (build, build-sanitize) or an absolute path.
#   --program   only what an install copies: the programs (the program, the help viewer it
#               starts, quirkwall-make) and their modules; without it everything: the programs,
#               the tests, the benchmarks and the tools
# QW_JOBS sets how many compilers run at once (default: one per processor).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
targets=()
while (($#)); do
    case "$1" in
    --program) targets=(--target quirkwall_installable) ;;
    *) break ;;
    esac
    shift
done
dir=${1:?usage: build.sh [--program] <dir> [cmake options...]}
shift
[[ "$dir" = /* ]] || dir="$top/$dir"
jobs=${QW_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$top" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$jobs" "${targets[@]}"
