#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Kovi need, when any is missing:
# directly as root, through sudo otherwise. Without root and without sudo it says in one line what to
# run as root and fails, since nothing can be installed.
#
#   scripts/install-deps.sh           install what is missing
#   scripts/install-deps.sh --list    print the packages, one a line (tests/setup checks them)
set -euo pipefail
packages=(
    cmake make g++ clang libclang-rt-14-dev pkg-config locales git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools libgl-dev libx11-dev libcanberra-dev libasound2-dev libpng-dev
    xvfb xauth fonts-ipafont-gothic clang-format
    desktop-file-utils libxml2-utils shared-mime-info appstream libglib2.0-bin
    dpkg-dev file lintian
)
if [ "${1:-}" = --list ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
elif [ $# -gt 0 ]; then
    echo "usage: scripts/install-deps.sh [--list]" >&2
    exit 2
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    script=$(printf '%q' "$(cd "$(dirname "$0")" && pwd)/install-deps.sh")
    echo "Kovi needs Debian packages that are missing, and sudo is not installed: run the set-up as" \
        "root with  su -c $script  and then this command again." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
