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

# document:ticks
pictures=(
    figure_eight:401        # one period, and the first tick, which only starts the clock
    lagrange_triangle:900   # three turns, then the breakup
    solar_system:3000       # ten turns of Mars; the outer planets have drawn arcs
    circumbinary_planet:500 # two turns of the planet, twelve of the binary
    cold_collapse:260       # the fall, the bounce and the first bodies thrown out
    cluster_merger:700      # the first pass and the streams torn out of the swarms
)

source "$source_dir/scripts/picture-build.sh" "$0" "$@"

mkdir -p "$out"
for picture in "${pictures[@]}"; do
    name=${picture%%:*}
    ticks=${picture##*:}
    "$kovi" --batch "$source_dir/examples/$name.Kvi" --ticks "$ticks" --png "$out/$name.png"
    echo "$out/$name.png"
done
