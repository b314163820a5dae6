#!/usr/bin/env bash
# House style and static checks: every source formatted by .clang-format, no conflict markers
# left by a merge, and clang-tidy's bug-prone, performance and analyzer checks (.clang-tidy)
# clean over src/. BUILD_DIR names the build whose compile commands clang-tidy reads.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cd "$top"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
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
