#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: every file in place and nothing else, the desktop
# entry and AppStream data valid, the manual page clean, and the installed program answering
# --version without a display.
# Usage: install.sh BUILD-DIR VERSION
set -euo pipefail
build=${1:?usage: install.sh BUILD-DIR VERSION}
version=${2:?usage: install.sh BUILD-DIR VERSION}
id=io.github.orvane.Orvane

prefix=$(mktemp -d)
# An install rewrites the build's install_manifest.txt, the list a user removes an install by:
# put back the one that was there.
manifest=$build/install_manifest.txt
[[ -f $manifest ]] && cp -p "$manifest" "$prefix.manifest"
restore() {
    if [[ -f $prefix.manifest ]]; then mv -f "$prefix.manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$prefix"
}
trap restore EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(sort <<LIST
bin/orvane
share/applications/$id.desktop
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man6/orvane.6
share/metainfo/$id.metainfo.xml
LIST
)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ $installed != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$installed") >&2 || true
    fail "the installed files are not the expected ones (< expected, > installed)"
fi
[[ -x $prefix/bin/orvane ]] || fail "bin/orvane is not executable"

for size in 48 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is: $(file -b "$png")"
done

echo "install: desktop-file-validate"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
grep -qx "Exec=orvane" "$prefix/share/applications/$id.desktop" || fail "Exec is not plain 'orvane'"

echo "install: appstreamcli validate --no-net"
# Infos and pedantic notes pass; any warning or error fails.
appstream=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
    { echo "$appstream" >&2; fail "the AppStream data is not valid"; }
echo "$appstream"
! grep -q '^[EW]:' <<<"$appstream" || fail "the AppStream data has warnings"

echo "install: the manual page"
man_warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$prefix/share/man/man6/orvane.6" 2>&1)
[[ -z $man_warnings ]] || { echo "$man_warnings" >&2; fail "the manual page has warnings"; }
man_text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man6/orvane.6" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO"; do
    grep -q "^$section" <<<"$man_text" || fail "the manual page has no $section"
done

echo "install: orvane --version, no display"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvane" --version) ||
    fail "orvane --version failed"
[[ $answer == "Orvane $version" ]] || fail "orvane --version says '$answer'"
echo "install: all in place"
