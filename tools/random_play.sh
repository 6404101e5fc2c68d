#!/bin/sh
# The random player in every level (and across all of them), as long as asked: each lead-in of
# tests/monkey/ with each seed, side by side, one line per run and a total.
# usage: tools/random_play.sh [BUILD_DIR] [STEPS] [SEEDS...]   (e.g. build-asan 25000 1 2 3 4)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
steps=${2:-20000}
shift 2 2>/dev/null || shift $#
seeds=${*:-1 2 3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for lead in "$here"/tests/monkey/*.replay; do
    name=$(basename "$lead" .replay)
    for seed in $seeds; do
        (ASAN_OPTIONS=detect_leaks=1 SDL_AUDIODRIVER=dummy "$build/tenrooms" --headless --assets "$build/assets" \
            --data-dir "$out/data-$name-$seed" --fresh-data --replay "$lead" --monkey "$steps" --seed "$seed" \
            > "$out/$name-$seed.log" 2>&1; echo "$name seed $seed: exit $? $(grep '^monkey:' "$out/$name-$seed.log")" \
            >> "$out/summary") &
    done
done
wait
sort "$out/summary"
failed=$(grep -vc "exit 0 monkey: .* 0 error line(s), 0 broken invariant(s)" "$out/summary" || true)
echo "random play: $(wc -l < "$out/summary") runs of $steps steps, $failed with errors"
[ "$failed" -eq 0 ]
