#!/usr/bin/env bash
# Makes the pictures of the README's gallery in docs/examples/ from the example documents, with the
# batch mode: each document is run for a number of ticks chosen to show what it is about, and both
# views, with the trails they drew, are written side by side.
#
#   scripts/gallery.sh [BUILD_DIR]
#
# BUILD_DIR (default build/) is configured when needed and its kovi brought up to date
# (scripts/picture-build.sh).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
out="$source_dir/docs/examples"

source "$source_dir/scripts/picture-build.sh" "$0" "$@"

# Each document and its number of ticks, from the table of the examples (examples/example_documents.cpp),
# over which a test also checks each one's energy.
cmake --build "$build" --target kovi_make_examples -j "${KOVI_JOBS:-$(nproc)}" >/dev/null
mkdir -p "$out"
"$build/examples/kovi_make_examples" --gallery | while read -r name ticks; do
    "$kovi" --batch "$source_dir/examples/$name.Kvi" --ticks "$ticks" --png "$out/$name.png"
    echo "$out/$name.png"
done
