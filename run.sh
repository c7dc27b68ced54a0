#!/usr/bin/env bash
# Sets up, builds and starts Kovi: installs the Debian packages that are missing, builds the window
# program alone (no tests, no benchmarks) in build/, installs it as the `kovi` command
# (scripts/install.sh: /usr/local for root, ~/.local otherwise) and starts it with the arguments given,
# such as documents to open or --batch and its options. What the set-up, the build and the install
# print goes to standard error.
#
#   ./run.sh [kovi's options and files]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
build=${KOVI_BUILD_DIR:-$source_dir/build}
"$source_dir/scripts/build.sh" kovi_installable >&2
"$source_dir/scripts/install.sh" >&2
exec "$build/app/kovi" "$@"
