#!/usr/bin/env bash
# The set-up and build step of ./run.sh and ./test.sh (and of make): installs the Debian packages that
# are missing, configures the build folder (the release preset of CMakePresets.json) when it has not
# been configured yet, and builds the given targets (all without any). A folder you configured
# yourself keeps your settings.
#
#   scripts/build.sh [TARGET...]
#   KOVI_BUILD_DIR   the build folder (default build/ in the source tree)
#   KOVI_JOBS        parallel compile jobs (default: every core)
#   KOVI_CMAKE_FLAGS more options for cmake, such as -DKOVI_BUILD_GUI=OFF; they configure the folder again
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m -- "${KOVI_BUILD_DIR:-$source_dir/build}")
"$source_dir/scripts/install-deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$source_dir" && cmake --preset release -B "$build" ${KOVI_CMAKE_FLAGS:-})
elif [ -n "${KOVI_CMAKE_FLAGS:-}" ]; then
    cmake -S "$source_dir" -B "$build" ${KOVI_CMAKE_FLAGS}
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build" -j "${KOVI_JOBS:-$(nproc)}" "${targets[@]}"
