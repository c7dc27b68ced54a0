#!/usr/bin/env bash
# Makes the batch-mode picture of the README, docs/batch/random-30.png, with the built program:
# 30 random bodies in a fitted world, trails, the centre of mass kept in place, bright colours on black.
#
#   scripts/batch-picture.sh [BUILD_DIR]
#
# BUILD_DIR (default build/) is configured when needed and its kovi brought up to date
# (scripts/picture-build.sh).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/scripts/picture-build.sh" "$0" "$@"
mkdir -p "$source_dir/docs/batch"
"$kovi" --batch --random 30 --seed 7 --position 3 --velocity 0.3 --unit-time 0.05 --ticks 2000 \
    --ticks-per-draw 4 --fit --trail --fixed com --color-mode 2 --background 000000 \
    --png "$source_dir/docs/batch/random-30.png"
