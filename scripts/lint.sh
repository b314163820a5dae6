#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# House style and static checks: every source formatted by .clang-format, no conflict markers
# left by a merge, and clang-tidy's bug-prone, performance and analyzer checks (.clang-tidy)
# clean over src/. BUILD_DIR names the build whose compile commands clang-tidy reads.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cd "$top"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# The licence line at the head of every source, script and data file that can hold a comment
# (the Debian copyright and changelog formats cannot, nor a translation, which lupdate writes
# anew without comments; patches and fuzz seeds are others').
missing=$(git ls-files -- . ':!LICENSE' ':!third_party/qscintilla/LICENSE' ':!*.patch' \
              ':!fuzz/corpus' ':!data/copyright' ':!data/changelog' ':!*.png' ':!translations/*.ts' |
          while read -r file; do
              head -n 3 "$file" | grep -q 'SPDX-License-Identifier:' || echo "$file"
          done)
if [ -n "$missing" ]; then
    echo "no SPDX-License-Identifier line at the head of:"
    echo "$missing"
    exit 1
fi
# A merge's conflict markers left in any tracked file.
if git grep -n -E '^(<{7} |>{7} )' -- . ':!*.patch'; then
    echo "conflict markers left in the files above"
    exit 1
fi
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$top/src/" > "$build/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error): " "$build/clang-tidy.log" || tail -n 40 "$build/clang-tidy.log"
    echo "clang-tidy found faults (all of them: $build/clang-tidy.log)"
    exit 1
}
echo "clang-format and clang-tidy: clean"
