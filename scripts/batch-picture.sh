#!/usr/bin/env bash
# Makes the batch-mode picture of the README, docs/batch/random-30.png, with the built program:
# 30 random bodies in a fitted world, trails, the centre of mass kept in place, bright colours on black.
#
#   scripts/batch-picture.sh [BUILD_DIR]
#
# scripts/build.sh, the build step of ./run.sh, installs what is missing, configures BUILD_DIR (default
# build/) when needed and brings its kovi up to date.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 1 ]; then
    echo "usage: scripts/batch-picture.sh [BUILD_DIR]" >&2
    exit 2
fi
build=$(realpath -m -- "${1:-$source_dir/build}")
KOVI_BUILD_DIR="$build" "$source_dir/scripts/build.sh" kovi
mkdir -p "$source_dir/docs/batch"
"$build/app/kovi" --batch --random 30 --seed 7 --position 3 --velocity 0.3 --unit-time 0.05 --ticks 2000 \
    --ticks-per-draw 4 --fit --trail --fixed com --color-mode 2 --background 000000 \
    --png "$source_dir/docs/batch/random-30.png"
