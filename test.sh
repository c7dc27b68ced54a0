#!/usr/bin/env bash
# Sets up, builds and runs every test: installs the Debian packages that are missing, builds everything
# in build/ and runs the tests there with ctest. The window tests start their own X server (Xvfb); the
# install tests install into prefixes of their own and leave build/install_manifest.txt as it was.
#
#   ./test.sh [ctest's options, such as -R NAME]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
build=${KOVI_BUILD_DIR:-$source_dir/build}
"$source_dir/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure -j "${KOVI_JOBS:-$(nproc)}" "$@"
