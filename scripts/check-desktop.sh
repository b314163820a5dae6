#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as it is shipped and checks what a desktop gets of it: the installed
# file list, the menu entry, the AppStream data, the manual page, the command line's exit
# codes and the Debian package, with lintian and the hardening of the binary. BUILD_DIR
# names the tree (build-package/ by default), CMAKE_ARGS adds options to its configuration.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-package}
id=org.kromark.Kromark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-desktop: $*" >&2
    exit 1
}

# What building and checking take (lintian among them), as for the tests.
bash "$top/scripts/setup.sh"

# Optimised and hardened, without the tests, and with CMake's default generator, while the
# tests' build uses Ninja: both stay working.
# shellcheck disable=SC2086
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF ${CMAKE_ARGS:-} \
    >/dev/null
# Make, unlike Ninja, builds one file at a time unless told.
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} cmake --build "$build"
built=$(find "$build" -path "$build/CMakeFiles" -prune -o -type f -perm -u+x -print |
    sed "s|^$build/||")
[ "$built" = kro ] || fail "a build without tests made more programs than kro: $built"

# The files an install puts under its prefix, and nothing else.
expected=$(sort <<EOF_FILES
bin/kro
share/doc/kro/changelog.gz
share/doc/kro/copyright
share/applications/$id.desktop
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/kro/KRO.HLP
share/man/man1/kro.1.gz
share/metainfo/$id.metainfo.xml
EOF_FILES
)
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
diff <(echo "$expected") <(echo "$installed") || fail "the installed files differ from the list"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
mandoc -Tlint "$prefix/share/man/man1/kro.1.gz"
for size in 16 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        fail "the $size pixel icon has the wrong size"
done

# The command line needs no display for what it answers itself.
kro=$prefix/bin/kro
run() {
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY "$kro" "$@" >"$work/out" 2>"$work/err"
    status=$?
    set -e
}
run --help
[ "$status" -eq 0 ] && grep -q '^Usage: kro ' "$work/out" && [ ! -s "$work/err" ] ||
    fail "--help: status $status"
run --version
[ "$status" -eq 0 ] && grep -q '^Kromark (kro) [0-9]' "$work/out" && [ ! -s "$work/err" ] ||
    fail "--version: status $status"
run page.htm --no-such-option
[ "$status" -eq 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -q "unknown option '--no-such-option'" "$work/err" || fail "a bad option: status $status"
# After "--" a name like one of Qt's options is a file: the editor starts on it (and is
# stopped here) instead of refusing the line.
mkdir -p "$work/home"
printf '<p>page</p>\n' >"$work/-name"
set +e
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/home" \
    XDG_STATE_HOME="$work/home" timeout 5 "$kro" -platform offscreen -- -name) \
    >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 124 ] && ! grep -q '^kro: ' "$work/err" || fail "-- -name: status $status"

# The package holds the same files under /usr and takes its library dependencies from
# dpkg-shlibdeps.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/kro_*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
diff <(echo "$expected") <(echo "$packaged") || fail "the package's files differ from the list"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package"
done
version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$top/data/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's latest entry is not version $version"

# No error or warning from lintian. It reports missing hardening only as information, so
# those lines fail too; it no longer looks for the stack protector, which is looked for here.
set +e
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
status=$?
set -e
cat "$work/lintian"
[ "$status" -eq 0 ] && ! grep -q hardening "$work/lintian" || fail "lintian: status $status"
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
readelf --dyn-syms -W "$work/unpacked/usr/bin/kro" >"$work/symbols"
grep -q ' __stack_chk_fail' "$work/symbols" || fail "the packaged program has no stack protector"
echo "check-desktop: install, desktop entry, AppStream data, manual page, command line and package are sound"
