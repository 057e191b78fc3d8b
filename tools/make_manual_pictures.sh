#!/usr/bin/env bash
# Makes the manual's pictures again from the real program: builds the program and the picture
# taker, runs it on its own X server (Xvfb), and writes small PNGs into resources/help/pictures.
# Also writes the page of commands and keys. Run it after a change the pictures would show.
#   tools/make_manual_pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
help=resources/help
cmake --build "$build" -j2 --target daubrix make_example_drawing make_manual_pictures make_manual_reference
"$build/bin/make_manual_reference" "$help"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
DAUBRIX_MANUAL_PICTURES="$shots" "$build/bin/make_manual_pictures"
mkdir -p "$help/pictures"
for shot in "$shots"/*.png; do
  # At most 256 colours and no metadata: the manual travels with every copy of the program.
  convert "$shot" -strip -dither FloydSteinberg -colors 256 "PNG8:$help/pictures/$(basename "$shot")"
done
du -sh "$help/pictures"
