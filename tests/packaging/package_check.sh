#!/bin/bash
# The Debian package made by CPack from the build: it holds the program's files under /usr, its
# dependencies were read from the programs' libraries, and apt can install it here.
#   package_check.sh <build dir> <app id> <icon sizes> <shipped names> <program and module files>
#                    <man pages>
set -euo pipefail
BUILD=$(realpath "$1")
APP_ID=$2
IFS='|' read -r -a ICON_SIZES <<<"$3"
IFS='|' read -r -a SHIPPED <<<"$4"
IFS='|' read -r -a PROGRAMS <<<"$5"
IFS='|' read -r -a MAN_PAGES <<<"$6"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "package_check: $*" >&2
    exit 1
}

cpack -G DEB -B "$WORK" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$WORK"/quirkwall_*.deb)
[ ${#debs[@]} = 1 ] || fail "cpack made ${#debs[@]} packages named quirkwall_*.deb: $(ls "$WORK")"
DEB=${debs[0]}
[[ $(basename "$DEB") =~ ^quirkwall_4\.0_$(dpkg --print-architecture)\.deb$ ]] ||
    fail "package named $(basename "$DEB")"

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
expected=()
for program in "${PROGRAMS[@]}"; do expected+=("/usr/$program"); done
for name in "${SHIPPED[@]}"; do expected+=("/usr/share/quirkwall/$name"); done
for side in "${ICON_SIZES[@]}"; do
    expected+=("/usr/share/icons/hicolor/${side}x${side}/apps/quirkwall.png")
done
expected+=("/usr/share/applications/$APP_ID.desktop" "/usr/share/metainfo/$APP_ID.metainfo.xml"
    /usr/share/icons/hicolor/scalable/apps/quirkwall.svg
    /usr/share/icons/hicolor/symbolic/apps/quirkwall-symbolic.svg
    /usr/share/doc/quirkwall/copyright /usr/share/doc/quirkwall/changelog.gz)
for page in "${MAN_PAGES[@]}"; do expected+=("/usr/share/man/man6/$(basename "$page").gz"); done
for file in "${expected[@]}"; do
    # shellcheck disable=SC2053
    found=0
    while read -r line; do [[ $line == $file ]] && found=1 && break; done <"$WORK/contents"
    [ $found = 1 ] || fail "the package lacks $file"
done
# Nothing from the build tree or the tests.
outside=(-e '^/usr/\(bin\|share\|lib/quirkwall\)/' -e '^/$' -e '^/usr/$' -e '^/usr/lib/$')
if grep -v "${outside[@]}" "$WORK/contents" | grep -q .; then
    fail "files outside /usr/bin, /usr/lib/quirkwall and /usr/share: $(grep -v "${outside[@]}" "$WORK/contents")"
fi

# Dependencies read from the libraries: Qt's widgets; the print system's and the sound server's
# clients, which only the modules link to; libqpdf, with which quirkwall-make joins the parts of
# a document. The page is drawn without Qt's printing.
depends=$(dpkg-deb -f "$DEB" Depends)
for library in libqt6widgets6 libcups2 libpulse0 libqpdf29 libc6; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# The description: a summary and lines of at most 80 characters, each a sentence of the text,
# not pieces of a list.
description=$(dpkg-deb -f "$DEB" Description)
grep -q ';' <<<"$description" && fail "the description holds a list separator: $description"
long_line=$(awk 'length > 80' <<<"$description")
[ -z "$long_line" ] || fail "description lines longer than 80 characters: $long_line"
[ "$(dpkg-deb -f "$DEB" Section)" != games ] || fail "section games for programs in /usr/bin"

# Debian's own checker finds no error and no warning; what it still says is overridden in the
# package with its reason, and an override that no longer matches anything is a fault too.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh)"
lintian --fail-on error,warning --display-level '>=warning' "$DEB" >"$WORK/lintian.log" 2>&1 ||
    { cat "$WORK/lintian.log" >&2; fail "lintian found errors or warnings"; }
if grep -q '^[EW]: \|unused-override' "$WORK/lintian.log"; then
    fail "lintian: $(cat "$WORK/lintian.log")"
fi

# apt resolves them from the system's package lists.
apt-get install --simulate -q "$DEB" >"$WORK/apt.log" 2>&1 ||
    { cat "$WORK/apt.log" >&2; fail "apt-get install --simulate refused the package"; }
grep -q '^Inst quirkwall ' "$WORK/apt.log" ||
    { cat "$WORK/apt.log" >&2; fail "apt-get would not install quirkwall"; }
echo "package_check: passed"
