#!/usr/bin/env bash
# `cpack -G DEB` into a scratch folder: the package unpacks, its program answers --version, and
# it depends on Qt's libraries and on the card faces.
# Usage: package.sh BUILD-DIR VERSION          Exit 77: skipped (no dpkg tools here).
set -euo pipefail
build=${1:?usage: package.sh BUILD-DIR VERSION}
version=${2:?usage: package.sh BUILD-DIR VERSION}

for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "package: skipped, $tool is missing (dpkg-dev)"; exit 77; }
done

work=$(mktemp -d)
# cpack's install rewrites the build's install_manifest.txt, the list a user removes an install
# by: put back the one that was there.
manifest=$build/install_manifest.txt
[[ -f $manifest ]] && cp -p "$manifest" "$work/manifest"
restore() {
    if [[ -f $work/manifest ]]; then mv -f "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap restore EXIT
fail() { echo "package: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

for field in Package Version Section Maintainer Depends; do
    echo "package: $field: $(dpkg-deb -f "$deb" "$field")"
done
[[ $(dpkg-deb -f "$deb" Package) == orvane ]] || fail "the package is not named orvane"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package version is not $version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in games"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6' <<<"$depends" || fail "Depends names no Qt library"
grep -qw 'kdegames-card-data-kf5' <<<"$depends" || fail "Depends lacks kdegames-card-data-kf5"

# Only the game and its data: no libraries, headers, tests or benchmarks.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
stray=$(grep -Ev '^\./usr/(bin/orvane|share/(applications|icons|metainfo|man|doc)(/.*)?|bin/|share/|)$' <<<"$contents" || true)
[[ -z $stray ]] || fail "unexpected files in the package: $stray"
# What Debian asks of every package beyond the install: a compressed manual page, a copyright file.
for file in ./usr/share/man/man6/orvane.6.gz ./usr/share/doc/orvane/copyright; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$work/root"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/orvane" --version) ||
    fail "the packaged orvane --version failed"
[[ $answer == "Orvane $version" ]] || fail "the packaged orvane --version says '$answer'"
echo "package: fine"
