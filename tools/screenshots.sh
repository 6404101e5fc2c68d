#!/bin/sh
# Draws the screens a player sees, headless, into build/screenshots/<lang>/, in English and
# Chinese: one PNG per replay in tools/screens/, then the level framework's screens drawn by the
# screens program on the test room. Run after a build: tools/screenshots.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
for lang in en zh; do
    out="$build/screenshots/$lang"
    mkdir -p "$out"
    for replay in "$here"/tools/screens/*.replay; do
        (cd "$out" && SDL_AUDIODRIVER=dummy "$build/tenrooms" --headless --assets "$build/assets" \
            --data-dir "$build/screenshots/data" --fresh-data --seed 1 --lang "$lang" --replay "$replay")
    done
done
# The level framework's screens, on the test room of the test fixtures.
TR_SCREENS_DIR="$build/screenshots" SDL_AUDIODRIVER=dummy "$build/tests/screens"
# The motion room's replay (drags, the glass, clipped sparks) writes its own screenshots.
TR_SCREENS_DIR="$build/screenshots" SDL_AUDIODRIVER=dummy "$build/tests/game_tests" --gtest_filter='MotionRoom.*' >/dev/null
echo "screenshots in $build/screenshots"
