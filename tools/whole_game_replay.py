#!/usr/bin/env python3
"""Writes the whole-game replay: from a first launch through every level, each by its own
walkthrough's moves, to the congratulation box and back at the start window.

Each walkthrough starts from the start window with its own unlocks and ends as the next level's room
opens and its story starts. Here the first level's walkthrough runs from its start; every later
one joins where the one before it left off (its unlocks and its way in from the card left out),
and each is cut where the next level's story starts.

usage: whole_game_replay.py REPLAYS_DIR OUT_FILE [LAST_LEVEL]"""
import pathlib
import sys


def level_lines(path, n, last):
    lines = path.read_text(encoding='utf-8').split('\n')
    body = [l for l in lines if not l.startswith('setting ')]
    if n > 1:
        # Joined from the level before: its story is already starting.
        start = next(i for i, l in enumerate(body) if l.startswith('wait-until UIRoot/Windows/Window_Chat active'))
        body = body[start + 1:]
    if n < last:
        # Cut as the next level's story starts; what a walkthrough does after that is its own.
        enter = f'wait-until UIRoot/Missions/Mission{n + 1} active'
        at = next(i for i, l in enumerate(body) if l.startswith(enter))
        chat = next(i for i in range(at, len(body)) if body[i].startswith('wait-until UIRoot/Windows/Window_Chat active'))
        body = body[:chat + 1]
    return [f'# ---- level {n} ({path.name})'] + [l for l in body if l.strip()]


def main():
    replays, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    last = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    lines = ['# The whole game from a first launch, generated from the levels\' walkthroughs.']
    for n in range(1, last + 1):
        lines += level_lines(replays / f'level{n:02d}_walkthrough.replay', n, last)
    lines += [f'expect-setting Mission{n} 1' for n in range(1, last + 1)]
    out.write_text('\n'.join(lines) + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
