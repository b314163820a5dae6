#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, if any is missing,
# and unpacks the source package of the edit control, which the build patches. Once this
# has run, building needs no network: the source package stays in the user's cache.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# librsvg2-bin renders the icon at build time; the next lines are what checking the install
# and building and checking the Debian package take; fonts-liberation2 is one of the fonts
# bench_longline measures (nothing else needs it); libtidy-dev is the library Check Page
# reports through and tidy the command its benchmark measures it against; the distribution's
# QScintilla is the unpatched bare control start-up and loading are measured against; the
# qt6-tools and qt6-l10n-tools packages bring lupdate and lrelease, which keep and compile the
# program's translations, and qt6-translations-l10n Qt's own, which its standard buttons use;
# libssl-dev gives the content digest the processor's SHA instructions.
packages=(cmake ninja-build g++ clang-format clang-tidy qt6-base-dev qt6-base-dev-tools
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
          libgl-dev xvfb xauth dbus-daemon fonts-dejavu-core dpkg-dev patch clang libclang-rt-14-dev
          librsvg2-bin desktop-file-utils appstream mandoc file
          lintian binutils
          fonts-liberation2 libtidy-dev tidy libqscintilla2-qt6-dev libssl-dev)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# QScintilla from Debian's source package, the version our patches are made for.
qsci_version=2.13.3+dfsg-3
qsci_source="$top/third_party/qscintilla/source"
qsci_cache="${XDG_CACHE_HOME:-$HOME/.cache}/kro/qscintilla2_$qsci_version"
qsci_dsc="qscintilla2_$qsci_version.dsc"
if [ -f "$qsci_source/src/qsciscintilla.cpp" ]; then
    exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ ! -f "$qsci_cache/$qsci_dsc" ]; then
    # Source packages come from the same archive as the binary ones. apt reads a sources list
    # and keeps its indexes in folders of this run's own, so nothing under /etc or /var
    # changes and no root is needed.
    apt_dir=$scratch/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sources=$apt_dir/deb-src.sources
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources"
    else
        sources=$apt_dir/deb-src.list
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$sources"
    fi
    apt_options=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=$apt_dir/parts"
                 -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
    apt-get "${apt_options[@]}" update
    mkdir -p "$scratch/download"
    (cd "$scratch/download" &&
        apt-get "${apt_options[@]}" source --download-only "qscintilla2=$qsci_version")
    mkdir -p "$(dirname "$qsci_cache")"
    rm -rf "$qsci_cache"
    mv "$scratch/download" "$qsci_cache"
fi
# apt has checked the files against the archive's signed index when it fetched them.
dpkg-source --no-check -x "$qsci_cache/$qsci_dsc" "$scratch/unpacked" >/dev/null
rm -rf "$qsci_source"
mv "$scratch/unpacked" "$qsci_source"
