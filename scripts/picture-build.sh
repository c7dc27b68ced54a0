# Sourced by the scripts that make the pictures of the README (screenshots.sh, gallery.sh and
# batch-picture.sh), with their name and arguments: takes their one optional argument, BUILD_DIR
# (default build/), and brings kovi up to date there through scripts/build.sh, the build step of
# ./run.sh, which installs what is missing and configures the folder when needed. Sets `build` to
# the folder and `kovi` to the program in it; `source_dir` must be set.
#
#   source "$source_dir/scripts/picture-build.sh" "$0" "$@"
if [ $# -gt 2 ]; then
    echo "usage: scripts/$(basename "$1") [BUILD_DIR]" >&2
    exit 2
fi
build=$(realpath -m -- "${2:-$source_dir/build}")
KOVI_BUILD_DIR="$build" "$source_dir/scripts/build.sh" kovi
kovi="$build/app/kovi"
