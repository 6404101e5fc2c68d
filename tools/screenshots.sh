#!/bin/sh
# Draws the screens a player sees, headless, into build/screenshots/<lang>/, one PNG per replay in
# tools/screens/, in English and Chinese. Run after a build: tools/screenshots.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
for lang in en zh; do
    out="$build/screenshots/$lang"
    mkdir -p "$out"
    for replay in "$here"/tools/screens/*.replay; do
        (cd "$out" && SDL_AUDIODRIVER=dummy "$build/tenrooms" --headless --assets "$build/assets" \
            --data-dir "$build/screenshots/data" --fresh-data --lang "$lang" --replay "$replay")
    done
done
echo "screenshots in $build/screenshots"
