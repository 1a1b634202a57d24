#!/bin/bash
# The asset tools, run as older and newer x86-64 processors than this one (qemu's user-mode
# emulator with its processor models), write exactly the committed files: the committed pictures,
# sounds and help file hold on any processor, not only on the one that drew them.
#   other_processors_check.sh <committed assets folder> <tool>...
set -euo pipefail
committed=$(realpath "$1")
shift
fail() {
    echo "other_processors_check: $*" >&2
    exit 1
}
qemu=$(command -v qemu-x86_64) || fail "qemu-x86_64 is not installed (Debian package qemu-user)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# From SSE2 alone to AVX2, Intel's and AMD's.
models=(qemu64 Nehalem-v1 Haswell-v1 EPYC-Rome-v1)
for model in "${models[@]}"; do
    out="$work/$model"
    mkdir "$out"
    for tool in "$@"; do
        "$qemu" -cpu "$model" "$tool" "$out" >"$work/log" 2>&1 ||
            fail "$(basename "$tool") failed as $model: $(grep -v '^qemu-x86_64: warning' "$work/log")"
    done
    count=0
    while IFS= read -r -d '' file; do
        name=${file#"$out/"}
        cmp -s "$file" "$committed/$name" || fail "$name drawn as $model differs from the committed file"
        count=$((count + 1))
    done < <(find "$out" -type f -print0)
    [ "$count" -gt 0 ] || fail "the tools wrote nothing as $model"
    echo "other_processors_check: $model: $count files as committed"
done
