#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fault table against the real save: kill -9 during 50 MB saves, kill -9 at and EIO from
# each of a save's system calls in turn, replaced and rewritten in place, and a full disk on
# a tiny tmpfs where the machine lets it be mounted (as root). Prints the table; fails when a
# case does not hold. BUILD_DIR names the build that holds bench/faults.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cmake --build "$build" --target faults
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The saves and the recovery folder of the run stay in a folder of its own.
TMPDIR="$scratch" QT_QPA_PLATFORM=offscreen "$build/bench/faults"
