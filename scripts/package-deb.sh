#!/usr/bin/env bash
# Builds Kovi's Debian package and checks it: builds what the install copies in the build folder (as
# ./run.sh does), has CPack make kovi_VERSION_ARCH.deb from that install with the prefix /usr, and
# checks the package: the files a Debian user needs (program, menu entry, file types, icons, AppStream
# description, examples, the guide and the Debian files under /usr/share/doc/kovi), dependencies
# found from the linked libraries, and lintian with no error. Prints the package's path last.
#
#   scripts/package-deb.sh
#   KOVI_BUILD_DIR   the build folder (default build/ in the source tree); the package goes to its
#                    package/ folder
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m -- "${KOVI_BUILD_DIR:-$source_dir/build}")
out=$build/package
for tool in dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: scripts/install-deps.sh installs it" >&2
        exit 1
    }
done

"$source_dir/scripts/build.sh" kovi_installable
rm -rf "$out"
# CPack's install rewrites the build's install manifest, which lists the user's own install: it is
# put back afterwards, or removed when there was none.
manifest=$build/install_manifest.txt
kept=$(mktemp)
had_manifest=
[ -f "$manifest" ] && cp -- "$manifest" "$kept" && had_manifest=yes
restore_manifest() {
    if [ -n "$had_manifest" ]; then mv -f -- "$kept" "$manifest"; else rm -f -- "$manifest" "$kept"; fi
}
trap restore_manifest EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
restore_manifest
trap - EXIT
debs=("$out"/kovi_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "CPack made no single kovi_*.deb in $out" >&2; exit 1; }
deb=${debs[0]}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|')
for path in /usr/bin/kovi /usr/share/applications/org.kovi.kovi.desktop \
    /usr/share/metainfo/org.kovi.kovi.metainfo.xml /usr/share/mime/packages/kovi.xml \
    /usr/share/icons/hicolor/scalable/apps/org.kovi.kovi.svg \
    /usr/share/icons/hicolor/48x48/mimetypes/application-x-kovi-document.png \
    /usr/share/kovi/examples/figure_eight.Kvi /usr/share/doc/kovi/README.md \
    /usr/share/doc/kovi/docs/screenshots/running.png \
    /usr/share/doc/kovi/copyright /usr/share/doc/kovi/changelog.gz /usr/share/man/man1/kovi.1.gz; do
    printf '%s\n' "${files[@]}" | grep -qxF "$path" || fail "the package has no $path"
done
while read -r path; do
    fail "the package installs outside /usr: $path"
done < <(printf '%s\n' "${files[@]}" | grep -v '^/usr/\|^/$')
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libcanberra0 libpng16-16 libc6 fonts-ipafont-gothic; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | grep -qxF "$package" ||
        fail "Depends does not name $package: $depends"
done
if ! lintian --fail-on error "$deb" >&2; then
    fail "lintian reports errors"
fi
[ "$failures" -eq 0 ] || exit 1
echo "$deb"
