#!/bin/bash
# The printer tests run by an ordinary user: the scheduler fixture does not start and says why
# in one line, and every printer test is skipped with that reason instead of failing.
#   cups_without_root_test.sh <cups_fixture.sh> <render_cups_tests program>
# Run as root, it runs them as the unprivileged user nobody, from copies that user can read.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1" "$work/cups_fixture.sh"
cp "$2" "$work/render_cups_tests"
chmod -R a+rX "$work"
mkdir -m 777 "$work/state-parent"
state="$work/state-parent/cups-state"

fail() {
    echo "cups_without_root_test: $*" >&2
    exit 1
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
fi
run() { "${as_user[@]}" env HOME="$work" XDG_RUNTIME_DIR="$work/state-parent" "$@"; }

status=0
started=$(run sh "$work/cups_fixture.sh" start "$state" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the fixture failed without root ($status): $started"
[ "$(printf '%s\n' "$started" | wc -l)" -eq 1 ] || fail "the reason is not one line: $started"
case "$started" in
*"printer tests need root"*) ;;
*) fail "the fixture does not say that the printer tests need root: $started" ;;
esac

status=0
tested=$(run env QW_CUPS_STATE="$state" QT_QPA_PLATFORM=offscreen "$work/render_cups_tests" 2>&1) ||
    status=$?
[ "$status" -eq 0 ] || fail "the printer tests failed without root ($status): $tested"
case "$tested" in
*"[  FAILED  ]"*) fail "a printer test failed: $tested" ;;
esac
case "$tested" in
*"[  SKIPPED ]"*"printer tests need root"* | *"printer tests need root"*"[  SKIPPED ]"*) ;;
*) fail "the printer tests were not skipped with the reason: $tested" ;;
esac
run sh "$work/cups_fixture.sh" stop "$state" || fail "the fixture's stop failed"
echo "cups_without_root_test: $started"
