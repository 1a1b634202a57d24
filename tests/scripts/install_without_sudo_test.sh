#!/bin/bash
# The install script, run by an ordinary user on a machine without sudo while a package is
# missing, says plainly what to do instead of failing on a missing command: the one command that
# installs the packages as root, and nothing else run as root.
#   install_without_sudo_test.sh <checkout>
set -euo pipefail
top=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

fail() {
    echo "install_without_sudo_test: $*" >&2
    exit 1
}

# A copy any user can read, a list naming a package that no machine has, and a PATH with what
# the script needs but no sudo.
mkdir "$work/scripts" "$work/bin"
cp "$top/scripts/install-deps.sh" "$work/scripts/"
echo "qw-package-that-does-not-exist" >"$work/packages.txt"
for tool in bash grep sed sort dpkg-query id cat dirname env; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
chmod -R a+rX "$work"

run=(env -i PATH="$work/bin" QW_PACKAGE_LIST="$work/packages.txt")
if [ "$(id -u)" -eq 0 ]; then
    # As the unprivileged user nobody.
    run=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
fi
status=0
out=$("${run[@]}" bash "$work/scripts/install-deps.sh" 2>&1) || status=$?

[ "$status" -ne 0 ] || fail "it reported success without installing anything"
case "$out" in
*"command not found"*) fail "it failed on a missing command: $out" ;;
esac
for words in "sudo is not installed" "only step that needs root" "install sudo" \
    "su -c 'apt-get update && apt-get install --no-install-recommends qw-package-that-does-not-exist'"; do
    case "$out" in
    *"$words"*) ;;
    *) fail "its message does not say \"$words\": $out" ;;
    esac
done
# Only the package installation is given to root: a set-up script run as root from the user's
# checkout would leave root's build folders in it.
case "$out" in
*"su -c '<command>'"* | *"su -c './scripts"* | *"su -c \"./scripts"*)
    fail "it tells the user to run a set-up script as root: $out" ;;
esac
echo "install_without_sudo_test: it says: $out"
