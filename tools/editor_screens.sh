#!/bin/sh
# Draws the designer's live editor over level 1 in a real window under Xvfb, driven by xdotool:
# the start window, the cellar with the chest selected (Alt+click), and the chest dragged aside
# (Alt+drag), into build/screenshots/editor/. Saves nothing: no "Save to prefab" is pressed.
# Needs xvfb, xdotool, x11-apps and netpbm. Run after a build: tools/editor_screens.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng; do
    command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb xdotool x11-apps netpbm" >&2; exit 2; }
done
out="$build/screenshots/editor"
data=$(mktemp -d)
mkdir -p "$out"
display=":$((90 + $$ % 9))"
Xvfb "$display" -screen 0 1600x900x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
SDL_AUDIODRIVER=dummy "$build/tenrooms" --dev --inspect --assets "$build/assets" --data-dir "$data" --fresh-data \
    > "$out/game.log" 2>&1 &
game=$!
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$data"' EXIT
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1.png"; }
sleep 3
# No window manager runs here: give the game's window the keyboard focus by hand.
xdotool search --sync --pid "$game" --name . windowfocus --sync 2>/dev/null || true
shot start
xdotool mousemove 800 460 click 1  # the level 1 card
sleep 2
for _ in $(seq 1 14); do xdotool mousemove 500 600 click 1; sleep 0.4; done  # the story
sleep 1.5
xdotool mousemove 533 430 keydown alt; sleep 0.3; xdotool click 1; sleep 0.3; xdotool keyup alt
sleep 0.5
shot chest_selected
xdotool keydown alt; sleep 0.2
xdotool mousedown 1 mousemove 560 440; sleep 0.2; xdotool mousemove 600 460; sleep 0.2; xdotool mouseup 1
sleep 0.2; xdotool keyup alt; sleep 0.5
shot chest_moved
echo "live editor screenshots in $out"
