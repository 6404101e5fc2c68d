#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (into build-fuzz) and runs each for the given number of
# seconds, from its corpus (kept in build-fuzz/corpus between runs) and its seeds. An input that
# crashes, hangs or runs out of memory is saved under build-fuzz/findings/<harness>/ and the script
# fails. Usage:
#   tools/fuzz.sh [SECONDS] [HARNESS...]   every harness (or those named) SECONDS each, default 60
#   tools/fuzz.sh --short                  the short run of ./test: 8 seconds each
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build-fuzz

# Harnesses the short run leaves out while the faults they find are being mended; tools/fuzz.sh
# still runs them when asked.
SHORT_SKIP=()

SECONDS_EACH=60
SHORT=0
if [ "${1:-}" = "--short" ]; then
  SHORT=1
  SECONDS_EACH=8
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  SECONDS_EACH="$1"
  shift
fi

if ! command -v clang++ > /dev/null; then
  echo "fuzz: clang++ is missing; tools/bootstrap.sh installs it" >&2
  exit 2
fi
cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DTENROOMS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$BUILD" -j"$(nproc)" --target fuzzers > /dev/null

failed=()
while read -r name seeds; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ ! " $* " =~ " $name " ]]; then continue; fi
  if [ "$SHORT" = 1 ] && [[ " ${SHORT_SKIP[*]-} " =~ " $name " ]]; then
    echo "fuzz $name: left out of the short run"
    continue
  fi
  corpus="$BUILD/corpus/$name"
  findings="$BUILD/findings/$name"
  mkdir -p "$corpus" "$findings"
  log="$BUILD/fuzz-$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$BUILD/tests/fuzz/fuzz_$name" "$corpus" "$seeds" \
    -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" > "$log" 2>&1 || status=$?
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1 || echo '?')"
  if [ "$status" -ne 0 ]; then
    echo "fuzz $name: FOUND A FAULT after $runs runs (see $log and $findings/)"
    grep -m 3 -E 'ERROR|SUMMARY|runtime error|timeout' "$log" | sed 's/^/    /' || true
    failed+=("$name")
  else
    echo "fuzz $name: $runs runs in ${SECONDS_EACH}s, nothing found"
  fi
done < "$BUILD/fuzz-harnesses.txt"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults found by: ${failed[*]}" >&2
  exit 1
fi
