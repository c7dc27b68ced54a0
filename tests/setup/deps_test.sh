#!/usr/bin/env bash
# Checks that the set-up step (scripts/install-deps.sh) brings everything the build, the tests and CI
# use. Every package it lists must be installed, and every program and file below must come from one
# of them, from a package they depend on, or from the base system (Essential or Priority required).
# So a package dropped from the list, or a tool the list does not bring, fails here even on a machine
# where it happens to be installed. The programs also include each one a CMake file looks up with
# find_program, since a missing optional tool would otherwise only leave its tests out.
#
#   tests/setup/deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
    echo "not a Debian system: the set-up step does not apply"
    exit 77
fi

mapfile -t packages < <("$source_dir/scripts/install-deps.sh" --list)
programs=(
    cmake make c++ pkg-config     # configure and build
    clang++ clang-format          # fuzzers, format check
    Xvfb xvfb-run xauth           # the window tests' X server
    localedef                     # the decimal-comma test locale
    iconv awk                     # scripts/screenshots.sh
    git                           # scripts/check-layers.sh, the format check
    dpkg-shlibdeps file lintian   # scripts/package-deb.sh (CPack's Debian packages)
)
# find_program(VAR name ...) and install_check.cmake's require_program(var name package).
cmake_files() {
    git -C "$source_dir" ls-files -co --exclude-standard '*CMakeLists.txt' '*.cmake' 2>/dev/null ||
        find . \( -name CMakeLists.txt -o -name '*.cmake' \) -not -path '*/CMakeFiles/*' -not -path './.git/*'
}
mapfile -t looked_up < <(cd "$source_dir" && cmake_files |
    xargs -r sed -nE 's/.*(find_program|require_program)\( *[A-Za-z_${}]+ +([A-Za-z0-9._+-]+).*/\2/p' | sort -u)
programs+=("${looked_up[@]}")
# Files the build and the tests read (globs: versions and architectures vary).
files=(
    /usr/share/i18n/locales/de_DE /usr/share/i18n/charmaps/UTF-8.gz
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    '/usr/lib/*/qt6/plugins/platforms/libqxcb.so'
    '/usr/lib/*/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake' '/usr/lib/*/cmake/Qt6Test/Qt6TestConfig.cmake'
    '/usr/lib/*/cmake/Qt6Network/Qt6NetworkConfig.cmake' '/usr/lib/*/cmake/Qt6Charts/Qt6ChartsConfig.cmake'
    '/usr/lib/*/cmake/Qt6LinguistTools/Qt6LinguistToolsConfig.cmake' /usr/lib/qt6/bin/lupdate /usr/lib/qt6/bin/lrelease
    /usr/include/gtest/gtest.h /usr/include/gmock/gmock.h /usr/include/benchmark/benchmark.h
    /usr/include/canberra.h /usr/include/alsa/asoundlib.h /usr/include/X11/XKBlib.h /usr/include/png.h
    '/usr/lib/gcc/*/*/libasan.so' '/usr/lib/gcc/*/*/libubsan.so'
    '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a'
)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        fail "$p is listed by scripts/install-deps.sh but not installed (run it)"
done

# The listed packages and everything they depend on.
declare -A brought
while read -r name; do
    brought[${name%%:*}]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${packages[@]}" 2>/dev/null | grep -v '^[ <]')

# Each requirement as "what<TAB>path"; a program is looked up where the set-up installs it, not in
# the PATH of the user, who may have tools of their own.
items=()
mapfile -t programs < <(printf '%s\n' "${programs[@]}" | sort -u)
for program in "${programs[@]}"; do
    path=$(PATH=/usr/sbin:/usr/bin:/sbin:/bin command -v "$program" || true)
    if [ -n "$path" ]; then items+=("$program"$'\t'"$path"); else fail "$program is not installed"; fi
done
for pattern in "${files[@]}"; do
    match=$(compgen -G "$pattern" | head -n 1 || true)
    if [ -n "$match" ]; then items+=("${match##*/}"$'\t'"$match"); else fail "$pattern is not installed"; fi
done

# Who owns each path, as given and resolved, with and without /usr (the merged /usr leaves some
# files registered under /bin or /lib): one query for all of them.
candidates() {
    local path
    for path in "$1" "$(readlink -f "$1")"; do
        printf '%s\n' "$path" "${path#/usr}"
    done
}
declare -A owned_by
while IFS= read -r line; do
    owned_by[${line##*: }]=$(echo "${line%: /*}" | tr -d ' ' | tr ',' '\n' | sed 's/:.*//')
done < <(for item in "${items[@]}"; do candidates "${item#*$'\t'}"; done | sort -u |
    xargs -d '\n' dpkg-query -S 2>/dev/null | grep -v '^diversion')

for item in "${items[@]}"; do
    what=${item%%$'\t'*}
    path=${item#*$'\t'}
    owners=""
    while read -r candidate; do
        [ -n "${owned_by[$candidate]:-}" ] && { owners=${owned_by[$candidate]}; break; }
    done < <(candidates "$path")
    [ -n "$owners" ] || { fail "$what: $path belongs to no Debian package"; continue; }
    ok=""
    for owner in $owners; do
        base=$(dpkg-query -W -f='${Essential} ${Priority}' "$owner" 2>/dev/null || true)
        if [ -n "${brought[$owner]:-}" ] || [[ "$base" == yes* || "$base" == *" required" ]]; then
            ok=$owner
        fi
    done
    if [ -n "$ok" ]; then
        echo "ok: $what ($path, package $ok)"
    else
        fail "$what: $path comes from" $owners", which scripts/install-deps.sh does not install"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures missing: add the packages to scripts/install-deps.sh"; exit 1; }
