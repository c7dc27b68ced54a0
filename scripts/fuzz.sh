#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 60 seconds) on a
# copy of its seed corpus. Fails on any crash, leak or sanitizer report. Prints executions per target.
# The input that made a target fail is kept in a folder of this run under $FUZZ_ARTIFACTS (default
# <build>/fuzz-artifacts) and its path printed; run the target on it to reproduce the failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz # the binary folder of the fuzz preset
cmake --preset fuzz ${FUZZ_CMAKE_FLAGS:-} >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target $(cd tests/fuzz/corpus && printf 'fuzz_%s ' *)
mkdir -p "${FUZZ_ARTIFACTS:-$build/fuzz-artifacts}"
artifacts=$(mktemp -d "$(realpath "${FUZZ_ARTIFACTS:-$build/fuzz-artifacts}")/run-XXXXXX")
work=$(mktemp -d)
trap 'rm -rf "$work"; rmdir "$artifacts" 2>/dev/null || true' EXIT
for corpus in tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p "$work/$name"
    cp -r "$corpus". "$work/$name/"
    log="$work/$name.log"
    if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=25 \
        -rss_limit_mb=2048 -artifact_prefix="$artifacts/$name-" "$work/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$name: FAILED"
        for input in "$artifacts/$name"-*; do
            [ -e "$input" ] && echo "fuzz_$name: failing input kept as $input" \
                "(reproduce: $build/tests/fuzz/fuzz_$name $input)"
        done
        exit 1
    fi
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 || true)
    echo "fuzz_$name: ${runs:-no summary} in ${seconds} s, no crash"
done
