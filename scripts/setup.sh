#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing,
# and unpacks the source package of the edit control, which the build patches.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# librsvg2-bin renders the icon at build time; the next line is what checking the install
# and building the Debian package take; fonts-liberation2 is one of the fonts bench_longline
# measures (nothing else needs it); libtidy-dev is the library Check Page reports through and
# tidy the command its benchmark measures it against.
packages=(cmake ninja-build g++ clang-format clang-tidy qt6-base-dev qt6-base-dev-tools
          libgl-dev xvfb xauth fonts-dejavu-core dpkg-dev patch clang libclang-rt-14-dev
          librsvg2-bin desktop-file-utils appstream mandoc file
          fonts-liberation2 libtidy-dev tidy)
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
if [ ! -f "$qsci_source/src/qsciscintilla.cpp" ]; then
    if ! apt-cache showsrc qscintilla2 2>/dev/null | grep -q "^Version: $qsci_version\$"; then
        # Source packages come from the same archive as the binary ones.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                $sudo tee /etc/apt/sources.list.d/kro-deb-src.sources >/dev/null
        else
            grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                $sudo tee /etc/apt/sources.list.d/kro-deb-src.list >/dev/null
        fi
        $sudo apt-get update
    fi
    download=$(mktemp -d)
    (cd "$download" && apt-get source --download-only "qscintilla2=$qsci_version" &&
        dpkg-source --no-check -x "qscintilla2_$qsci_version.dsc" unpacked >/dev/null)
    rm -rf "$qsci_source"
    mv "$download/unpacked" "$qsci_source"
    rm -rf "$download"
fi
