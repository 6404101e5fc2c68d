#!/bin/sh
# CPU the game costs while the player does nothing, in a real window under Xvfb (software
# renderer): the start window (its two endless loops) for 10 s after it settles.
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
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$build/tenrooms" --assets "$build/assets" \
    --data-dir "$data" --fresh-data >/dev/null 2>&1 &
game=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
echo "start window, idle $seconds s: $(( (after - before) * 100 / hz / seconds ))% of a core"
