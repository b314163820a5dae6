#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses with clang and runs them all at once for SECONDS seconds
# each (30 unless given), starting from the seeds in corpus/. Fails on any finding; the
# input that broke a harness is kept as build-fuzz/findings/<harness>-crash-*.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-fuzz}
seconds=${SECONDS_EACH:-30}
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target kro_fuzz
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
pids=()
names=()
for seeds in "$top"/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    work="$build/corpus/$name"
    mkdir -p "$work"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/findings/$name-" -print_final_stats=1 \
        "$work" "$seeds" >"$build/findings/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz_${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
            "$build/findings/${names[$i]}.log" | grep -o '[0-9]*$') runs, no finding"
    else
        echo "fuzz_${names[$i]}: FINDING"
        tail -40 "$build/findings/${names[$i]}.log"
        failed=1
    fi
done
exit $failed
