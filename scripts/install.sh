#!/usr/bin/env bash
# Installs the built Kovi as the `kovi` command, with its menu entry, file types, icons, examples and
# guide: root's into /usr/local, anyone else's into ~/.local. A new login shell then finds the command:
# /etc/profile puts /usr/local/bin on root's PATH, and Debian's ~/.profile adds ~/.local/bin once it
# exists. The desktop databases of that prefix are refreshed, so the file types open in Kovi.
# ./run.sh runs this after every build; it says where the command went the first time only.
#
# The install keeps the list of the files it wrote in the prefix (share/kovi/installed-files), so
# --remove deletes exactly those from the same prefix, whatever the build folder holds by then, then
# the folders of Kovi's own that this leaves empty, and refreshes the databases again.
#
#   scripts/install.sh [--remove]
#   KOVI_BUILD_DIR       the build folder (default build/ in the source tree)
#   KOVI_INSTALL_PREFIX  where to install instead of /usr/local or ~/.local
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m -- "${KOVI_BUILD_DIR:-$source_dir/build}")
if [ -n "${KOVI_INSTALL_PREFIX:-}" ]; then
    prefix=$(realpath -m -- "$KOVI_INSTALL_PREFIX")
elif [ "$(id -u)" -eq 0 ]; then
    prefix=/usr/local
else
    prefix=$HOME/.local
fi
list=$prefix/share/kovi/installed-files

refresh() {
    local share=$prefix/share
    if [ -d "$share/mime/packages" ] && command -v update-mime-database >/dev/null; then
        update-mime-database "$share/mime"
    fi
    if [ -d "$share/applications" ] && command -v update-desktop-database >/dev/null; then
        update-desktop-database "$share/applications"
    fi
    if [ -f "$share/icons/hicolor/index.theme" ] && command -v gtk-update-icon-cache >/dev/null; then
        gtk-update-icon-cache -q -f -t "$share/icons/hicolor"
    fi
}

case "${1:-}" in
"")
    new=yes
    [ -e "$prefix/bin/kovi" ] && new=
    cmake --install "$build" --prefix "$prefix" >/dev/null
    cp -- "$build/install_manifest.txt" "$list"
    refresh
    if [ -n "$new" ]; then
        echo "Installed the kovi command as $prefix/bin/kovi (scripts/install.sh --remove removes it)."
    fi
    ;;
--remove)
    if [ ! -f "$list" ]; then
        echo "Nothing to remove: $list lists no install." >&2
        exit 1
    fi
    # Only files under the prefix, as the install wrote them.
    while IFS= read -r file || [ -n "$file" ]; do
        [[ "$file" == "$prefix"/* ]] && rm -f -- "$file"
    done <"$list"
    rm -f -- "$list"
    for dir in "$prefix/share/kovi" "$prefix/share/doc/kovi"; do
        [ -d "$dir" ] && find "$dir" -depth -type d -empty -delete
    done
    refresh
    echo "Removed Kovi from $prefix."
    ;;
*)
    echo "usage: scripts/install.sh [--remove]" >&2
    exit 2
    ;;
esac
