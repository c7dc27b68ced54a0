#!/usr/bin/env bash
# Makes the screenshots of the README in docs/screenshots/ from the real window program on a virtual
# X server (Xvfb): a document window after a run that left trails (running.png), and each dialog of
# the program's dialog table, opened through its command over the main window (dialog-ID.png, the
# dialog alone, and dialog-ID-window.png, the main window with the dialog over it), and in English
# the window after the run (running-english.png) and the objects dialog (dialog-201-english.png).
# Xvfb runs no window manager, so the windows have no title bars. The pictures of the viewing modes
# (viewing-parallel.png, viewing-cross.png, viewing-anaglyph.png and the formats of 3-D screens,
# viewing-half-side-by-side.png, viewing-half-over-under.png, viewing-dubois.png) come from the batch
# mode, which draws the same pixels; parallel viewing at the eyes' width, which sizes the views from
# the screen, from the window (viewing-parallel-eyes.png); the run with the status bar's readouts
# (running-readouts.png); and the energy graph of the cold collapse example (energy-graph.png).
#
#   scripts/screenshots.sh [BUILD_DIR]
#
# BUILD_DIR (default build/) is configured when needed and its kovi brought up to date
# (scripts/picture-build.sh). The program runs with a registry file and a runtime folder of its own,
# so neither your settings nor a running Kovi take part.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
out="$source_dir/docs/screenshots"

for tool in xvfb-run iconv awk; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

source "$source_dir/scripts/picture-build.sh" "$0" "$@"

# The dialogs: the range of --dump-dialog, which the program takes from its dialog table.
range=$("$kovi" --help | tr -s ' \n' ' ' |
    sed -n 's/.*--dump-dialog=ID .* cancel it and quit (\([0-9]*\) to \([0-9]*\)).*/\1 \2/p')
read -r first last <<<"$range" || true
[ -n "${last:-}" ] || { echo "screenshots.sh: no dialog range in kovi --help" >&2; exit 1; }
mapfile -t dialogs < <(seq "$first" "$last")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export KOVI_REGISTRY_FILE="$work/registry.txt" XDG_RUNTIME_DIR="$work/run"
unset QT_QPA_PLATFORM

window() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$kovi" "$@"
}

# The document: 30 random bodies, light and slow enough to stay in view for the run, with trails
# switched on in its text data (the data line after the label 軌跡, "trail", turns from False to True).
"$kovi" --batch --random 30 --seed 4 --mass 0.0001 --position 0.5 --velocity 0.03 --out "$work/random.Txt"
iconv -f CP932 -t UTF-8 "$work/random.Txt" |
    LC_ALL=C awk 'after && /False/ { sub(/False/, "True"); changed++ }
                  { after = /# 軌跡\r?$/; print }
                  END { exit changed != 1 }' |
    iconv -f UTF-8 -t CP932 >"$work/trails.Txt"
"$kovi" --batch "$work/trails.Txt" --out "$work/orbits.Kvi"

mkdir -p "$out"
passes=100
window --start --dump-views="$work/running" --dump-after=$passes "$work/orbits.Kvi"
cp "$work/running/window-$passes.png" "$out/running.png"
for id in "${dialogs[@]}"; do
    window --dump-views="$work/dialog" --dump-dialog="$id" "$work/orbits.Kvi"
    cp "$work/dialog/dialog-$id.png" "$work/dialog/dialog-$id-window.png" "$out/"
done
window --language=en --start --dump-views="$work/english" --dump-after=$passes "$work/orbits.Kvi"
cp "$work/english/window-$passes.png" "$out/running-english.png"
window --language=en --dump-views="$work/english-dialog" --dump-dialog=201 "$work/orbits.Kvi"
cp "$work/english-dialog/dialog-201.png" "$out/dialog-201-english.png"
for mode in parallel cross anaglyph half-side-by-side half-over-under dubois; do
    "$kovi" --batch "$work/orbits.Kvi" --size 320x240 --ticks 150 --stereo "$mode" --png "$out/viewing-$mode.png"
done
# Parallel viewing at the eyes' width sizes the views from the screen, so it comes from the window.
printf '[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n"Stereo Mode"="parallel-eyes"\n' >"$KOVI_REGISTRY_FILE"
window --start --dump-views="$work/eyes" --dump-after=$passes "$work/orbits.Kvi"
cp "$work/eyes/window-$passes.png" "$out/viewing-parallel-eyes.png"
# The run with the readouts in the status bar.
printf '[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n"Readouts"=dword:00000001\n' >"$KOVI_REGISTRY_FILE"
window --start --dump-views="$work/readouts" --dump-after=$passes "$work/orbits.Kvi"
cp "$work/readouts/window-$passes.png" "$out/running-readouts.png"
# The energy graph of a run: a cold cloud that falls together trades potential for kinetic energy.
: >"$KOVI_REGISTRY_FILE"
window --start --dump-views="$work/graph" --dump-after=1000 --dump-graph "$source_dir/examples/cold_collapse.Kvi"
cp "$work/graph/graph-1000.png" "$out/energy-graph.png"
echo "screenshots.sh: wrote running.png, running-readouts.png, energy-graph.png, running-english.png, dialog-201-english.png, viewing-{parallel,cross,anaglyph,half-side-by-side,half-over-under,dubois,parallel-eyes}.png and dialog-{$(IFS=,; echo "${dialogs[*]}")}{,-window}.png to $out"
