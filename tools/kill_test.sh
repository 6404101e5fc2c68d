#!/usr/bin/env bash
# Kills the settings writer with SIGKILL in the middle of its saves, again and again, and checks
# after every kill that settings.json still parses, holds nothing but whole numbers, and keeps every
# unlock the writer had acknowledged. Usage: tools/kill_test.sh [KILLS] [WRITER]
# (WRITER defaults to build/tests/settings_writer).
set -euo pipefail
KILLS="${1:-300}"
WRITER="${2:-$(dirname "$0")/../build/tests/settings_writer}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
mkdir -p "$DATA"

acked=0
for ((i = 1; i <= KILLS; i++)); do
  "$WRITER" "$DATA" "$i" > "$WORK/acks" &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 40 + 2)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" -ne 137 ]; then
    echo "kill test: the writer stopped by itself (exit $status) before kill $i" >&2
    exit 1
  fi
  last="$(grep -o '^ack [0-9]*$' "$WORK/acks" | tail -n 1 | cut -d' ' -f2 || true)"
  if [ -n "$last" ]; then acked="$last"; fi
  python3 - "$DATA" "$acked" "$i" <<'PY' || exit 1
import json, os, sys
folder, acked, kill = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def fail(why):
    print(f"kill test: after kill {kill}: {why}", file=sys.stderr)
    sys.exit(1)
others = sorted(set(os.listdir(folder)) - {"settings.json", "settings.json.tmp"})
if others:
    fail("unexpected files in the data folder: " + ", ".join(others))
path = os.path.join(folder, "settings.json")
if not os.path.exists(path):
    if acked:
        fail("settings.json is gone")
    sys.exit(0)
try:
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
except ValueError as e:
    fail(f"settings.json does not parse: {e}")
if not isinstance(doc, dict) or any(type(v) is not int for v in doc.values()):
    fail("settings.json holds something other than whole numbers by key")
lost = [n for n in range(1, acked + 1) if doc.get(f"U{n}") != 1]
if lost:
    fail(f"acknowledged unlocks lost: {lost[:10]}")
if doc.get("Unlocked", 0) < acked:
    fail(f"'Unlocked' is {doc.get('Unlocked', 0)}, below the acknowledged {acked}")
PY
done
echo "kill test: $KILLS kills, $acked acknowledged unlocks, none lost"
