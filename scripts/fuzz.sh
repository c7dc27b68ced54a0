#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 60 seconds) on a
# copy of its seed corpus. Fails on any crash, leak or sanitizer report. Prints executions per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz # the binary folder of the fuzz preset
cmake --preset fuzz ${FUZZ_CMAKE_FLAGS:-} >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target $(cd tests/fuzz/corpus && printf 'fuzz_%s ' *)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p "$work/$name"
    cp -r "$corpus". "$work/$name/"
    log="$work/$name.log"
    if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=25 \
        -rss_limit_mb=2048 -artifact_prefix="$work/$name-" "$work/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$name: FAILED"
        exit 1
    fi
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 || true)
    echo "fuzz_$name: ${runs:-no summary} in ${seconds} s, no crash"
done
