#!/usr/bin/env bash
# The quick start's install (scripts/install.sh) into a prefix of the test's own: the kovi command
# runs from there, the desktop database opens the document type in Kovi, and --remove takes away
# every file of Kovi's and its type again. The build's install manifest is put back as it was.
#
#   tests/packaging/install_script_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -euo pipefail
source_dir=$1 build=$2 work=$3
manifest=$build/install_manifest.txt
rm -rf "$work" && mkdir -p "$work"
[ -f "$manifest" ] && cp -- "$manifest" "$work/manifest-before"
restore() {
    if [ -f "$work/manifest-before" ]; then mv -f -- "$work/manifest-before" "$manifest"; else rm -f -- "$manifest"; fi
}
trap restore EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
prefix=$work/prefix
export KOVI_BUILD_DIR=$build KOVI_INSTALL_PREFIX=$prefix XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$prefix/share

"$source_dir/scripts/install.sh" >"$work/first" 2>/dev/null
grep -q "Installed the kovi command as $prefix/bin/kovi" "$work/first" || fail "the first install does not say where: $(cat "$work/first")"
"$source_dir/scripts/install.sh" >"$work/again" 2>/dev/null
[ ! -s "$work/again" ] || fail "a second install speaks again: $(cat "$work/again")"
"$prefix/bin/kovi" --batch --ticks 2 --out "$work/made.Kvi" || fail "the installed kovi does not run"
grep -q "^application/x-kovi-document=org.kovi.kovi.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the desktop database does not open documents in Kovi"
grep -q "x-kovi-document" "$prefix/share/mime/globs2" || fail "the mime database lacks the document type"

"$source_dir/scripts/install.sh" --remove >/dev/null 2>&1
left=$(find "$prefix" -iname '*kovi*')
[ -z "$left" ] || fail "left behind: $left"
! grep -rq "x-kovi" "$prefix/share/applications/mimeinfo.cache" "$prefix/share/mime/globs2" ||
    fail "the databases still name Kovi's types"
! "$source_dir/scripts/install.sh" --remove >/dev/null 2>&1 || fail "a second removal claims to remove something"
echo "ok: installed, ran, registered and removed"
