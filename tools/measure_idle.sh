#!/bin/sh
# CPU the game costs while the player does nothing, in a real window under Xvfb (software
# renderer), for SECONDS after each screen settles: the start window (its two endless loops) and
# a still screen (the keypad close-up on its own, where nothing moves).
# Needs xvfb. Run after a build: tools/measure_idle.sh [BUILD_DIR] [SECONDS]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seconds=${2:-10}
command -v Xvfb >/dev/null || { echo "missing Xvfb: apt-get install xvfb" >&2; exit 2; }
display=":$((80 + $$ % 9))"
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# measure NAME [game options...]
measure() {
    name=$1
    shift
    DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$build/tenrooms" --assets "$build/assets" \
        --data-dir "$data" --fresh-data "$@" >/dev/null 2>&1 &
    game=$!
    sleep 3
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null || true
    awk -v n="$name" -v s="$seconds" -v t="$((after - before))" -v hz="$hz" \
        'BEGIN { printf "%s, idle %d s: %.1f%% of a core\n", n, s, t * 100 / hz / s }'
}

measure "start window"
measure "still screen" --scene Prefabs/Common/Keypad
