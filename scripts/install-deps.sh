#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Kovi needs, when they are missing.
set -euo pipefail
packages=(
    cmake make g++ clang libclang-rt-14-dev pkg-config locales
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev libcanberra-dev libpng-dev
    xvfb xauth fonts-ipafont-gothic clang-format
    desktop-file-utils libxml2-utils shared-mime-info appstream libglib2.0-bin
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
