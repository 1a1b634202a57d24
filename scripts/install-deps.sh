#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt (or in the file QW_PACKAGE_LIST
# names) that are not installed yet. Installing needs root: run as root, or as a user who may
# use sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${QW_PACKAGE_LIST:-$here/debian-packages.txt}
mapfile -t wanted < <(grep -v '^\s*#' "$list" | sed 's/\s//g' | grep -v '^$' | sort -u)
missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        cat >&2 <<MSG
These Debian packages are missing: ${missing[*]}
Installing them is the only step that needs root, and sudo is not installed. Install them as
root with this one command, then run the same set-up command again as yourself:
  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'
Building, testing and running need no root: never run the set-up scripts themselves as root
from your own checkout, or its build folders become root's. (To let yourself install packages
from now on, as root install sudo, apt-get install sudo, and add yourself to the sudo group,
adduser $(id -un) sudo; then log in again.)
MSG
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
