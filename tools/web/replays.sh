#!/usr/bin/env bash
# Checks the standard library stand-ins of platform/web/compat, then plays every replay of
# tests/replays on the browser build's code under node (build-web's tenrooms-node.js reads the
# host's files), side by side, and checks that this code draws the start window as the native
# program does. Needs tools/web/build.sh and the native build/.
# Usage: tools/web/replays.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${TENROOMS_WEB_JOBS:-$(nproc)}"
OUT=build-web/replays
rm -rf "$OUT"
mkdir -p "$OUT"
# Node's fetch would take the .wasm's path for an address; it is read from the disk instead.
export NODE_OPTIONS="--no-experimental-fetch"

run_one() {
  local replay="$1" name
  name="$(basename "$replay" .replay)"
  mkdir -p "$OUT/$name"
  if (cd "$OUT/$name" && node ../../tenrooms-node.js --headless --assets ../../../build/assets \
        --data-dir data --fresh-data --replay "../../../$replay") >"$OUT/$name.log" 2>&1; then
    echo "web replay $name: passed"
  else
    echo "web replay $name: FAILED"
    sed 's/^/    /' "$OUT/$name.log" | tail -20
    return 1
  fi
}
export -f run_one
export OUT
status=0
# The standard library stand-ins the parsers rely on.
node build-web/charconv-check.js || status=1
ls tests/replays/*.replay | xargs -P "$JOBS" -I{} bash -c 'run_one {}' || status=1

# The same start window, drawn by both builds.
node build-web/tenrooms-node.js --headless --assets build/assets --data-dir "$OUT/shot-data" --fresh-data \
  --frames 30 --screenshot "$OUT/start-web.png" >"$OUT/start-web.log" 2>&1 || { cat "$OUT/start-web.log"; status=1; }
build/tenrooms --headless --assets build/assets --data-dir "$OUT/shot-native" --fresh-data \
  --frames 30 --screenshot "$OUT/start-native.png" >/dev/null 2>&1 || status=1
node -e '
  const png = require("./tools/web/png.js"), fs = require("fs");
  const a = png.decode(fs.readFileSync(process.argv[1])), b = png.decode(fs.readFileSync(process.argv[2]));
  if (a.width !== b.width || a.height !== b.height) { console.log(`start window: ${a.width}x${a.height} against ${b.width}x${b.height}`); process.exit(1); }
  let differ = 0;
  for (let i = 0; i < a.rgba.length; i += 4)
    if (Math.max(Math.abs(a.rgba[i] - b.rgba[i]), Math.abs(a.rgba[i + 1] - b.rgba[i + 1]), Math.abs(a.rgba[i + 2] - b.rgba[i + 2])) > 24) differ++;
  const share = differ / (a.width * a.height);
  console.log(`start window, web against native: ${(100 * share).toFixed(3)}% of the pixels differ`);
  process.exit(share < 0.002 ? 0 : 1);
' "$OUT/start-web.png" "$OUT/start-native.png" || status=1
exit $status
