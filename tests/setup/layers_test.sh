#!/usr/bin/env bash
# Checks that scripts/check-layers.sh passes on the tree as it is and fails, naming the include, on
# each deliberate offence between the ui/ sub-libraries: an include upwards, one between two rooms
# that the table keeps apart, and a circle. Each offence is made in a scratch copy of the sources.
#
#   tests/setup/layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git work tree: the check reads the sources through git"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

copy_tree() {
    rm -rf "$scratch/tree"
    mkdir "$scratch/tree"
    git -C "$source_dir" ls-files -z -- '*.cpp' '*.h' docs/ARCHITECTURE.md scripts/check-layers.sh |
        (cd "$source_dir" && xargs -0 tar -cf -) | tar -xf - -C "$scratch/tree"
    git -C "$scratch/tree" init -q
}
check() {
    git -C "$scratch/tree" add -A
    "$scratch/tree/scripts/check-layers.sh" >"$scratch/out" 2>&1
}

failed=0
copy_tree
if ! check; then
    echo "FAIL: the tree as it is does not pass:"
    cat "$scratch/out"
    failed=1
fi

# file to change | include added to it | what the check must say
offences=(
    "ui/settings/registry_key.cpp|ui/frames/main_frame.h|ui/settings/ may not include ui/frames/"
    "ui/views/view.cpp|ui/controls/edit.h|ui/views/ may not include ui/controls/"
    "ui/controls/edit.cpp|ui/dialogs/dialog.h|ui/controls/ may not include ui/dialogs/"
    "ui/frames/tool_bar.cpp|ui/app/app.h|ui/frames/ may not include ui/app/"
)
for offence in "${offences[@]}"; do
    IFS='|' read -r file include message <<<"$offence"
    copy_tree
    printf '#include "%s"\n' "$include" >>"$scratch/tree/$file"
    if check; then
        echo "FAIL: $file including $include passes the check"
        failed=1
    elif ! grep -qF "$message" "$scratch/out"; then
        echo "FAIL: $file including $include: the check does not say \"$message\":"
        cat "$scratch/out"
        failed=1
    fi
done

# Two rooms that each allow the other in the table are still refused when they include each other.
copy_tree
sed -i 's#^| ui/settings | #| ui/settings | ui/controls, #' "$scratch/tree/docs/ARCHITECTURE.md"
printf '#include "ui/controls/edit.h"\n' >>"$scratch/tree/ui/settings/registry_key.cpp"
if check; then
    echo "FAIL: ui/settings and ui/controls including each other pass the check"
    failed=1
elif ! grep -q "in a circle" "$scratch/out"; then
    echo "FAIL: the circle between ui/settings and ui/controls is not named:"
    cat "$scratch/out"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "check-layers passes the tree and refuses every offence"
exit "$failed"
