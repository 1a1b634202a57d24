#!/bin/sh
# Runs one fuzz target for a while: run_fuzzer.sh TARGET SEEDS SECONDS
# New inputs go to a folder of their own, so the committed seeds stay as they are.
set -eu
target=$1
seeds=$2
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cd "$work"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$work/corpus" "$seeds"
