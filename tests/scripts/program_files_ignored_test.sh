#!/bin/bash
# The files the program writes into the folder it runs in, when that is the checkout, are left
# out of version control: the settings file, the exit-time file and pictures saved at the top,
# and the maze sheets of quirkwall-make (the README's example writes one there).
# The bitmaps that ship with the program stay tracked.
#   program_files_ignored_test.sh <checkout>
set -euo pipefail
top=$(realpath "$1")
if ! git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
    echo "program_files_ignored_test: skipped: not a git checkout"
    exit 0
fi
fail() {
    echo "program_files_ignored_test: $*" >&2
    exit 1
}
for name in "Quirkwall ini.ini" "qw35.ini" "maze.bmp" "My maze 2.bmp" "week3.pdf"; do
    git -C "$top" check-ignore -q --no-index "$name" || fail "\"$name\" is not ignored"
done
for tracked in $(git -C "$top" ls-files '*.bmp'); do
    if git -C "$top" check-ignore -q --no-index "$tracked"; then
        fail "the shipped file $tracked would be ignored"
    fi
done
echo "program_files_ignored_test: the program's own files are ignored"
