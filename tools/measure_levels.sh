#!/bin/sh
# Memory and entry time of each level, every level in a process of its own (a process's peak is
# its own): the peak resident memory of the level's walkthrough with every frame drawn beside the
# bound its drawn pictures allow (decoded RGBA bytes × 1.3 + 40 MB), the resident memory back on
# the start window, and the time from leaving the level before to this one's first drawn frame
# beside the serial decode floor of the pictures that frame draws.
# Run after a build: tools/measure_levels.sh [BUILD_DIR] [LEVEL...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
[ $# -gt 0 ] && shift
levels=${*:-1 2 3 4 5 6 7 8 9 10}
bench="$build/bench/benchmarks"
[ -x "$bench" ] || { echo "missing $bench: build the benchmarks first" >&2; exit 2; }

# The value of one counter in a benchmark's console line.
counter() { sed -n "s/.*[[:space:]]$1=\([0-9.]*\).*/\1/p" | head -n 1; }

printf '%-6s %10s %10s %8s %12s %10s %10s %7s\n' level peak_MB bound_MB ratio start_win_MB entry_ms floor_ms ratio
for n in $levels; do
    mem=$(SDL_AUDIODRIVER=dummy "$bench" --benchmark_filter="^WalkthroughMemory/$n/" 2>/dev/null | grep "^WalkthroughMemory" || true)
    entry=$(SDL_AUDIODRIVER=dummy "$bench" --benchmark_filter="^NextLevelEntry/$n/" 2>/dev/null | grep "_median" || true)
    printf '%-6s %10s %10s %8s %12s %10s %10s %7s\n' "$n" \
        "$(echo "$mem" | counter peak_rss_MB)" "$(echo "$mem" | counter bound_MB)" "$(echo "$mem" | counter peak_over_bound)" \
        "$(echo "$mem" | counter rss_start_window_MB)" \
        "$(echo "$entry" | counter entry_ms)" "$(echo "$entry" | counter entry_floor_ms)" "$(echo "$entry" | counter entry_ratio)"
done
