#!/bin/sh
# The whole game in one run from a first launch, then a second launch over the same data folder.
# usage: run.sh TENROOMS ASSETS SOURCE_DIR WORK_DIR [LAST_LEVEL]
set -eu
game=$1 assets=$2 source=$3 work=$4 last=${5:-10}
mkdir -p "$work"
python3 "$source/tools/whole_game_replay.py" "$source/tests/replays" "$work/whole_game.replay" "$last"
SDL_AUDIODRIVER=dummy "$game" --headless --assets "$assets" --data-dir "$work/data" --fresh-data \
    --replay "$work/whole_game.replay"
# One "mission_finished" per level, each level once.
events="$work/data/events.jsonl"
finished=$(grep -c '"event":"mission_finished"' "$events" || true)
[ "$finished" -eq "$last" ] || { echo "expected $last mission_finished events, found $finished" >&2; exit 1; }
i=1
while [ "$i" -le "$last" ]; do
    n=$(grep -c "\"event\":\"mission_finished\",\"params\":{\"mission_index\":$i}" "$events" || true)
    [ "$n" -eq 1 ] || { echo "mission_index $i finished $n times" >&2; exit 1; }
    i=$((i + 1))
done
# A second launch finds every card it opened unlocked.
{
    i=1
    while [ "$i" -le "$last" ]; do echo "expect-setting Mission$i 1"; i=$((i + 1)); done
    echo "wait-until UIRoot/Windows/Window_Start/Card/Picture clickable 1"
} > "$work/second_run.replay"
SDL_AUDIODRIVER=dummy "$game" --headless --assets "$assets" --data-dir "$work/data" --replay "$work/second_run.replay"
echo "whole game: $last levels, each finished once; the second launch finds them unlocked"
